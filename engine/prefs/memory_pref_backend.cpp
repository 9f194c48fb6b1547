/*
 * Keeps preferences in a shared map: LoadAll copies it, Commit edits it, and Close drops only this
 * backend's share.
 */
#include "engine/prefs/memory_pref_backend.h"

#include "engine/core/assert.h"

namespace eng {

MemoryPrefBackend::MemoryPrefBackend(std::shared_ptr<MemoryPrefStore> store) : store(std::move(store)) {
  ENG_ASSERT(this->store != nullptr);
}

std::map<std::string, PrefValue> MemoryPrefBackend::LoadAll() {
  if (!store) return {};
  return store->values;
}

bool MemoryPrefBackend::Commit(const std::vector<PrefChange>& changes) {
  // Tested before the first change, so a refused batch leaves the map untouched.
  if (!store || store->failCommits) return false;
  for (const PrefChange& change : changes) {
    if (change.value)
      store->values[change.key] = *change.value;
    else
      store->values.erase(change.key);
  }
  ++store->commitCount;
  return true;
}

void MemoryPrefBackend::Close() { store.reset(); }

}  // namespace eng
