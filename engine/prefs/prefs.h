#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/pref_backend.h"

namespace eng {

// The player's key-value preferences. Every write lands in the memory cache
// at once; Flush hands the changes since the last successful flush to the
// backend as one batch. A read of a key stored with another type gives the
// default; a write of another type replaces the stored type.
class Prefs {
 public:
  explicit Prefs(std::unique_ptr<PrefBackend> backend);
  // Flushes what is still pending, then closes the backend.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  float GetFloat(const std::string& key, float def = 0.f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  bool Save();
  // False when the backend refused the batch; the changes stay pending and
  // go with the next flush.
  bool Flush();
  bool Dirty() const;

  const std::map<std::string, PrefValue>& All() const;

 private:
  template <typename T>
  T Get(const std::string& key, const T& def) const;
  void Set(const std::string& key, PrefValue value);
  std::vector<PrefChange> PendingBatch() const;

  std::unique_ptr<PrefBackend> backend;
  std::map<std::string, PrefValue> cache;
  // Latest change per key since the last successful flush; no value = delete.
  std::map<std::string, std::optional<PrefValue>> pending;
  // A failing store would otherwise log once per frame.
  bool lastFlushFailed = false;
};

}  // namespace eng
