#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One request to play a sound.
struct AudioPlayEntry {
  std::string clip;
  std::string source;  // the playing object's name
  float volume = 1;    // the source volume times any one-shot scale
  bool muted = false;
  double time = 0;     // unscaled seconds
};

// Every sound the run asked for, in order, held by the Process so that
// headless runs can check what would have been heard.
struct AudioPlayRecord {
  std::vector<AudioPlayEntry> entries;

  int Count(std::string_view clip) const;
  void Clear() { entries.clear(); }

  // The current engine's record.
  static AudioPlayRecord& Current();
};

}  // namespace eng
