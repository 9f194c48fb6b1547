/*
 * Turns preferences into one JSON text and back, keeping in memory a copy of what was last read or
 * written. LoadAll fills that copy. Commit applies a batch to a duplicate of it, writes the whole
 * result and adopts the duplicate only once the write has succeeded. Commit builds on the copy
 * rather than on the store, so LoadAll has to come first or the entries already stored would be
 * overwritten.
 */
#include "engine/prefs/text_pref_backend.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/assert.h"
#include "engine/core/log.h"

namespace eng {
namespace {

using nlohmann::json;

// JSON has no NaN or infinities, so those floats are written as words.
json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return value;
}

// Reverses EncodeFloat. A JSON integer counts as a number too, so {"float": 3} reads as 3.0; any
// word but the three gives nothing.
std::optional<float> DecodeFloat(const json& value) {
  if (value.is_number()) return value.get<float>();
  if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (value == "inf") return std::numeric_limits<float>::infinity();
  if (value == "-inf") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// The inner braces form a name and value pair, which the JSON library turns into an object: the
// integer 3 becomes {"int": 3}.
json EncodeValue(const PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return {{"int", *i}};
  if (const auto* f = std::get_if<float>(&value)) return {{"float", EncodeFloat(*f)}};
  return {{"string", std::get<std::string>(value)}};
}

std::optional<PrefValue> DecodeValue(const json& entry) {
  // Exactly one member is required, since {"int": 1, "float": 2} would leave the type open.
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& type = entry.begin().key();
  const json& value = entry.begin().value();
  if (type == "int" && value.is_number_integer()) {
    const int64_t wide = value.get<int64_t>();
    // The range is checked while the number is still 64 bits wide: 2147483648 is refused here,
    // where a bare cast would change its value.
    if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
    return PrefValue(static_cast<int32_t>(wide));
  }
  if (type == "float") {
    if (std::optional<float> f = DecodeFloat(value)) return PrefValue(*f);
    return std::nullopt;
  }
  if (type == "string" && value.is_string()) return PrefValue(value.get<std::string>());
  return std::nullopt;
}

}  // namespace

TextPrefBackend::TextPrefBackend(std::unique_ptr<TextStore> store) : store_(std::move(store)) {
  ENG_ASSERT(store_ != nullptr);
}

std::string TextPrefBackend::Encode(const std::map<std::string, PrefValue>& values) {
  // Starting from an object makes an empty map encode as {}, which Decode accepts; a default json
  // would encode as null and be reported as an error.
  json all = json::object();
  for (const auto& [key, value] : values) all[key] = EncodeValue(value);
  return all.dump();
}

std::map<std::string, PrefValue> TextPrefBackend::Decode(std::string_view text) {
  // With exceptions off, a text that fails to parse gives a discarded value, which is no object,
  // so broken JSON and a valid [1] take the same branch.
  const json all = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!all.is_object()) {
    Log::Error("Stored preferences are not a JSON object; starting from empty preferences.");
    return {};
  }
  std::map<std::string, PrefValue> values;
  for (const auto& [key, entry] : all.items()) {
    if (std::optional<PrefValue> value = DecodeValue(entry))
      values.emplace(key, std::move(*value));
    else
      Log::Warning("Stored preference '" + key + "' is malformed (" + entry.dump() + "); it is left out.");
  }
  return values;
}

std::map<std::string, PrefValue> TextPrefBackend::LoadAll() {
  // Cleared first, so a closed store or one never written leaves no values from an earlier load.
  stored_.clear();
  if (!store_) return {};
  if (std::optional<std::string> text = store_->Read()) stored_ = Decode(*text);
  return stored_;
}

bool TextPrefBackend::Commit(const std::vector<PrefChange>& changes) {
  if (!store_) return false;
  std::map<std::string, PrefValue> next = stored_;
  // Changes apply in order, so the last one for a key wins; erasing a key that is absent does
  // nothing.
  for (const PrefChange& change : changes) {
    if (change.value)
      next[change.key] = *change.value;
    else
      next.erase(change.key);
  }
  if (!store_->Write(Encode(next))) return false;  // Prefs reports it and retries
  stored_ = std::move(next);
  return true;
}

// Dropping the store is what marks the backend closed: later loads are empty and commits return
// false.
void TextPrefBackend::Close() { store_.reset(); }

}  // namespace eng
