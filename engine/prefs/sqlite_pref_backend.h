#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/prefs/pref_backend.h"

namespace eng {

// Preferences in an SQLite file. The write-ahead log means a batch whose
// Commit returned survives the process being killed right after. A file that
// cannot be read as a store is moved aside as FILE.corrupt-N and replaced by
// an empty one; a file that cannot be opened at all (no such folder, no
// permission) leaves the backend without a store: loads are empty and
// commits fail.
class SqlitePrefBackend final : public PrefBackend {
 public:
  explicit SqlitePrefBackend(std::filesystem::path file);
  ~SqlitePrefBackend() override;
  SqlitePrefBackend(const SqlitePrefBackend&) = delete;
  SqlitePrefBackend& operator=(const SqlitePrefBackend&) = delete;

  std::map<std::string, PrefValue> LoadAll() override;
  bool Commit(const std::vector<PrefChange>& changes) override;
  void Close() override;

 private:
  struct Connection;

  void Open();
  void StartOver(std::string_view problem);
  std::string Describe() const;

  std::filesystem::path file;
  std::unique_ptr<Connection> connection;
  // A store that keeps failing would otherwise log once per frame.
  bool lastCommitFailed = false;
};

}  // namespace eng
