#pragma once
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace eng {

// Where sounds are heard. The engine only decides what plays; a front end
// implements this to make it audible. Each playing sound is a voice. Voice
// volumes leave out AudioListener::Volume(), which the output applies to all.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(const AudioClip& clip, float volume, float pitch, bool loop, uint64_t voiceId) = 0;
  virtual void Stop(uint64_t voiceId) = 0;
  // A voice's volume changed while it plays (mute, fades).
  virtual void SetVolume(uint64_t /*voiceId*/, float /*volume*/) {}
};

// The silent output of a headless run.
class NullAudioOutput : public AudioOutput {
 public:
  void Play(const AudioClip&, float, float, bool, uint64_t) override {}
  void Stop(uint64_t) override {}
};

}  // namespace eng
