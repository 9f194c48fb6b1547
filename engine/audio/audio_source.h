#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace eng {

// Plays clips from its object. Sounds run on unscaled time, so a paused
// game still finishes them. Every request is written to the
// AudioPlayRecord and sent to the run's AudioOutput.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;  // still plays, silently
  bool playOnAwake = false;  // plays `clip` whenever the source is enabled

  // Restarts `clip` on this source's own voice.
  void Play();
  // Layers `oneShot` over whatever plays, never looping.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // Silences the clip and every one-shot.
  void Stop();
  // True while the clip or a one-shot has time left (always, when looping).
  bool IsPlaying() const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Voice {
    uint64_t id = 0;
    double endTime = 0;  // unscaled seconds
    bool loop = false;
    float volumeScale = 1;
    float sentVolume = 0;
  };

  bool CanPlay(const AudioClipPtr& requested) const;
  Voice StartVoice(const AudioClip& played, float volumeScale, bool looping);
  float AudibleVolume(const Voice& voice) const;
  void SyncVolume(Voice& voice);
  static bool Sounding(const Voice& voice, double now);

  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace eng
