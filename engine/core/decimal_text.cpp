/*
 * Writes a float by printing more and more digits until strtof reads the same value back. Reads a
 * double by checking the syntax by hand before calling strtod, which alone would also take leading
 * spaces, hexadecimal and "inf".
 */
#include "engine/core/decimal_text.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Skips digits from `at`; returns how many there were.
size_t SkipDigits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

bool IsPlainDecimal(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  size_t digits = SkipDigits(text, at);
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." fails.
  if (at < text.size() && text[at] == '.') digits += SkipDigits(text, ++at);
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (SkipDigits(text, at) == 0) return false;
  }
  return at == text.size();
}

}  // namespace

std::string ShortestDecimal(float value) {
  char text[32];
  // Nine significant digits always read back; the first count that does is
  // the shortest.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    // 0.1f stops at one digit; 16777216 needs eight, as seven give 1.677722e+07, which reads back
    // as 16777220.
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

std::optional<double> ParseDecimal(std::string_view text) {
  if (!IsPlainDecimal(text)) return std::nullopt;
  const std::string terminated(text);
  // strtod leaves errno alone on success, so an ERANGE left by an earlier call would refuse a good
  // number.
  errno = 0;
  const double value = std::strtod(terminated.c_str(), nullptr);
  if (errno == ERANGE) return std::nullopt;
  return value;
}

}  // namespace eng
