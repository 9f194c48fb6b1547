#pragma once
#include <string_view>
#include <vector>

namespace cv {

// Entry `index` of one of BoltManager's timing tables. An index outside the
// table (a bolt holding more nuts than its capacity, a table left short in
// the scene) logs an error and reads the nearest entry, or 0 from an empty
// table, so a bad count slows or speeds one motion and never reads past the
// table.
float TimingEntry(const std::vector<float>& table, int index, std::string_view tableName);

}  // namespace cv
