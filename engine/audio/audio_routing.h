#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_output.h"

namespace eng {

// The run's audio wiring, held by the Process: the output a front end
// installs, the listener's global volume and the voice numbering.
struct AudioRouting {
  std::shared_ptr<AudioOutput> output;  // silent when empty
  float listenerVolume = 1;
  uint64_t nextVoiceId = 1;

  AudioOutput& Output();
  uint64_t NewVoiceId() { return nextVoiceId++; }

  // The current engine's routing.
  static AudioRouting& Current();
};

}  // namespace eng
