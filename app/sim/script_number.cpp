#include "app/sim/script_number.h"

#include <charconv>

#include "engine/core/decimal_text.h"

namespace sim {
namespace {
// Numbers are read without a '+', yet "+2" reads naturally in a script; "+-2" does not.
bool StripPlus(std::string_view& text) {
  if (text.empty() || text.front() != '+') return true;
  text.remove_prefix(1);
  return text.empty() || text.front() != '-';
}
}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  if (!StripPlus(text)) return std::nullopt;
  return eng::ParseDecimal(text);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  if (!StripPlus(text)) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace sim
