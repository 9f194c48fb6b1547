#pragma once
#include <memory>

#include "engine/prefs/pref_backend.h"

namespace eng {

// The contents of an in-memory store. Several backends may share one, so a
// test can close a backend and "reopen" the same data.
struct MemoryPrefStore {
  std::map<std::string, PrefValue> values;
  // Makes every commit fail, to exercise the retry path.
  bool failCommits = false;
  int commitCount = 0;
};

class MemoryPrefBackend final : public PrefBackend {
 public:
  explicit MemoryPrefBackend(std::shared_ptr<MemoryPrefStore> store = std::make_shared<MemoryPrefStore>());

  std::map<std::string, PrefValue> LoadAll() override;
  bool Commit(const std::vector<PrefChange>& changes) override;
  void Close() override;

 private:
  std::shared_ptr<MemoryPrefStore> store;
};

}  // namespace eng
