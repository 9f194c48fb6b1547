#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// A stored preference keeps the type it was written with: an int read back
// is still an int, never a float that happens to hold a whole number.
using PrefValue = std::variant<int32_t, float, std::string>;

// One entry of a batch handed to a backend: a value to store under the key,
// or no value to delete the key.
struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;
};

}  // namespace eng
