#pragma once
#include <string>
#include <vector>

namespace eng {

// One vibration request. Presets keep zero amplitude, frequency and duration:
// the output knows what they feel like.
struct HapticEntry {
  std::string kind;  // "light" or "heavy" for direct calls, "preset:<name>" for presets
  float amplitude = 0;
  float frequency = 0;
  float duration = 0;
  double time = 0;  // unscaled seconds
};

// Every vibration the run asked for, in order, held by the Process so that
// headless runs can check what would have been felt.
struct HapticRecord {
  std::vector<HapticEntry> entries;

  void Clear() { entries.clear(); }

  // The current engine's record.
  static HapticRecord& Current();
};

}  // namespace eng
