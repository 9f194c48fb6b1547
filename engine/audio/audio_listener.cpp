/*
 * Reads and writes the one listener volume held in the run's AudioRouting, clamping it to 0..1 on
 * the way in.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_routing.h"

namespace eng {

float AudioListener::Volume() { return AudioRouting::Current().listenerVolume; }

void AudioListener::SetVolume(float volume) { AudioRouting::Current().listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace eng
