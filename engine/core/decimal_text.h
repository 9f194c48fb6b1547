#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Decimal text of floating-point numbers, the same on every standard
// library: the web build's libc++ has no floating-point to_chars or
// from_chars.

// The shortest decimal that reads back as the same float ("0.1", "1e+20").
std::string ShortestDecimal(float value);

// A plain decimal: an optional '-', digits with an optional point, an
// optional exponent. No spaces, '+', hexadecimal, "inf" or "nan"; a value
// beyond the range of a double is refused too.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace eng
