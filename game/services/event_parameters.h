#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace cv {

// The optional parameters of an analytics event: string keys to string or
// integer values. Ordered, so every sink writes them the same way.
using EventParameterValue = std::variant<std::string, int64_t>;
using EventParameters = std::map<std::string, EventParameterValue>;

}  // namespace cv
