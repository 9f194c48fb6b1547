#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The publisher's tunables for one run, as layers of JSON objects: the
// shipped defaults first, then whatever the server (or a test script) lays
// over them; a later layer wins key by key. Reads are typed and take the
// caller's default: a missing key gives it silently, a value of the wrong
// type gives it with an error naming the key, because a mistyped tunable is
// bad outside data, never a reason to stop.
class RemoteValues {
 public:
  // Lays a JSON object over the values so far; anything but an object is
  // logged (naming `source`) and ignored.
  void Overlay(const nlohmann::json& layer, std::string_view source);
  // Reads a JSON object file and lays it over; false (and logged) when the
  // file cannot be read or is not a JSON object.
  bool OverlayFile(const std::filesystem::path& file);
  void Set(const std::string& key, nlohmann::json value);

  bool Has(const std::string& key) const;
  // Integers are JSON integers; floats any JSON number; switches booleans;
  // texts strings.
  int32_t GetInt(const std::string& key, int32_t def) const;
  float GetFloat(const std::string& key, float def) const;
  bool GetBool(const std::string& key, bool def) const;
  std::string GetString(const std::string& key, const std::string& def) const;
  // A list is the object {"values": [integers]}, or a string holding it.
  std::vector<int32_t> GetIntList(const std::string& key, const std::vector<int32_t>& def) const;

  const nlohmann::json& All() const { return values_; }

  // The current engine's values (its Process's: they last for one run).
  static RemoteValues& Current();

 private:
  const nlohmann::json* Find(const std::string& key) const;
  void ReportWrongType(const std::string& key, std::string_view expected) const;

  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace eng
