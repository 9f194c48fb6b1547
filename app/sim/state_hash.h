#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sim {

// 64-bit FNV-1a: our own, so the hash is the same with every standard
// library (std::hash is not).
uint64_t Fnv1a64(std::string_view bytes);

// The hash of a state's fields as 16 lowercase hex digits, over their
// canonical text: keys sorted, no spaces, numbers in the shortest form that
// reads back the same.
std::string StateHash(const nlohmann::json& fields);

}  // namespace sim
