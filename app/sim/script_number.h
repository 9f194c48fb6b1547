#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace sim {

// Whole-token reads: "1.5x", "" and "nan" are not numbers.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace sim
