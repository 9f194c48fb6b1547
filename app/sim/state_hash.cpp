#include "app/sim/state_hash.h"

#include <cstdio>

namespace sim {

uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string StateHash(const nlohmann::json& fields) {
  // nlohmann's objects keep their keys sorted and it prints numbers with its
  // own shortest round-trip code, so the text is the same everywhere.
  const std::string canonical = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a64(canonical)));
  return hex;
}

}  // namespace sim
