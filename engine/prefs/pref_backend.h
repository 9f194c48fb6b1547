#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace eng {

// Where preferences live between runs. Prefs reads everything once and then
// only writes batches, so a backend never needs single-key reads.
class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  // Every stored value; unreadable entries are left out (and logged).
  virtual std::map<std::string, PrefValue> LoadAll() = 0;
  // Applies the whole batch or none of it; false when nothing was written.
  virtual bool Commit(const std::vector<PrefChange>& changes) = 0;
  // Releases the store; later commits fail.
  virtual void Close() {}
};

}  // namespace eng
