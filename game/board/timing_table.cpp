/*
 * Looks up a table entry by index, logging an index out of range before falling back.
 */
#include "game/board/timing_table.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace cv {

float TimingEntry(const std::vector<float>& table, int index, std::string_view tableName) {
  const int size = static_cast<int>(table.size());
  if (index >= 0 && index < size) return table[index];
  eng::Log::Error("Timing table " + std::string(tableName) + " has no entry " + std::to_string(index) + " (it holds " +
                  std::to_string(size) + ")");
  // An empty table has no nearest entry, and its clamp range would run from 0 to -1.
  if (size == 0) return 0;
  // With 5 entries, index 7 reads entry 4 and index -2 reads entry 0.
  return table[std::clamp(index, 0, size - 1)];
}

}  // namespace cv
