/*
 * Counts requests by exact clip name, muted ones included, and finds the record in the current
 * engine's Process, which creates it on first use.
 */
#include "engine/audio/audio_play_record.h"

#include <algorithm>

#include "engine/app/engine.h"

namespace eng {

int AudioPlayRecord::Count(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [&](const AudioPlayEntry& e) { return e.clip == clip; }));
}

AudioPlayRecord& AudioPlayRecord::Current() { return Engine::Current().GetProcess().Get<AudioPlayRecord>(); }

}  // namespace eng
