/*
 * Merges layers of JSON values into one object and reads them back as typed values. Overlay,
 * OverlayFile and Set write into that object without checking the type of a value; the check
 * happens at each read. The getters share one path: Find looks the key up, a type test follows,
 * and ReportWrongType logs a mismatch before the caller's default is returned.
 */
#include "engine/remote/remote_values.h"

#include <fstream>
#include <limits>

#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace eng {
namespace {
// Unsigned numbers are tested apart because the parser stores non-negative integers that way, and
// a huge one would wrap when read as signed: 18446744073709551615 would become -1 and pass. A
// float such as 3.0 is refused.
bool FitsInt32(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
  if (!value.is_number_integer()) return false;
  const int64_t v = value.get<int64_t>();
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The list object itself, or the one a string spells out; null otherwise.
nlohmann::json ListObject(const nlohmann::json& value) {
  // A string that does not parse gives a discarded value instead of throwing; the caller's
  // is_object test then turns it down.
  if (value.is_string()) return nlohmann::json::parse(value.get<std::string>(), nullptr, false);
  return value;
}
}  // namespace

void RemoteValues::Overlay(const nlohmann::json& layer, std::string_view source) {
  if (!layer.is_object()) {
    Log::Error("Remote values from " + std::string(source) + " are not a JSON object; ignored.");
    return;
  }
  // The merge is one level deep: a nested object replaces the earlier one whole. A JSON null is
  // stored like any value, so the key then exists with the wrong type for every getter.
  for (const auto& [key, value] : layer.items()) values_[key] = value;
}

bool RemoteValues::OverlayFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Log::Error("Remote values file " + file.string() + " cannot be read; ignored.");
    return false;
  }
  const nlohmann::json layer = nlohmann::json::parse(in, nullptr, false);
  // Overlay makes this test too, but returns nothing, so it is made here for the result.
  if (!layer.is_object()) {
    Log::Error("Remote values file " + file.string() + " is not a JSON object; ignored.");
    return false;
  }
  Overlay(layer, file.string());
  return true;
}

void RemoteValues::Set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }

bool RemoteValues::Has(const std::string& key) const { return Find(key) != nullptr; }

// The pointer leads into values_, so use it before the values change again.
const nlohmann::json* RemoteValues::Find(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

// The key must be present, because the result of Find is used unchecked; the getters call this
// only after their own lookup succeeded.
void RemoteValues::ReportWrongType(const std::string& key, std::string_view expected) const {
  Log::Error("Remote value '" + key + "' is " + Find(key)->dump() + ", not " + std::string(expected) +
             "; using the default.");
}

int32_t RemoteValues::GetInt(const std::string& key, int32_t def) const {
  const nlohmann::json* value = Find(key);
  if (!value) return def;
  if (!FitsInt32(*value)) {
    ReportWrongType(key, "a 32-bit integer");
    return def;
  }
  return value->get<int32_t>();
}

float RemoteValues::GetFloat(const std::string& key, float def) const {
  const nlohmann::json* value = Find(key);
  if (!value) return def;
  // Integers pass as well: a stored 3 reads as 3.0.
  if (!value->is_number()) {
    ReportWrongType(key, "a number");
    return def;
  }
  return value->get<float>();
}

bool RemoteValues::GetBool(const std::string& key, bool def) const {
  const nlohmann::json* value = Find(key);
  if (!value) return def;
  // Numbers are not converted, so 0 and 1 give the default.
  if (!value->is_boolean()) {
    ReportWrongType(key, "true or false");
    return def;
  }
  return value->get<bool>();
}

std::string RemoteValues::GetString(const std::string& key, const std::string& def) const {
  const nlohmann::json* value = Find(key);
  if (!value) return def;
  if (!value->is_string()) {
    ReportWrongType(key, "a text");
    return def;
  }
  return value->get<std::string>();
}

std::vector<int32_t> RemoteValues::GetIntList(const std::string& key, const std::vector<int32_t>& def) const {
  const nlohmann::json* value = Find(key);
  if (!value) return def;
  // A named local, because `items` points into it through the loop below.
  const nlohmann::json list = ListObject(*value);
  // A value that is no object takes the same end iterator as an object without "values", so one
  // test covers both.
  const auto items = list.is_object() ? list.find("values") : list.end();
  if (items == list.end() || !items->is_array()) {
    ReportWrongType(key, "a list {\"values\": [...]}");
    return def;
  }
  std::vector<int32_t> out;
  for (const nlohmann::json& item : *items) {
    // One bad item rejects the whole list: [1, 2.5] gives the default, not [1]. An empty array is
    // valid and gives an empty list.
    if (!FitsInt32(item)) {
      ReportWrongType(key, "a list of 32-bit integers");
      return def;
    }
    out.push_back(item.get<int32_t>());
  }
  return out;
}

RemoteValues& RemoteValues::Current() { return Engine::Current().GetProcess().Get<RemoteValues>(); }

}  // namespace eng
