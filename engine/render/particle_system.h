#pragma once
#include <string>

#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace eng {

// What an effect emits; a front end turns it into moving particles.
struct ParticleSettings {
  std::string effect;  // names the look, e.g. "sparkle"
  double duration = 1;  // seconds of one cycle (scaled time)
  bool looping = false;
  Color startColor = Color::White;
  float startSize = 1;
  int emissionCount = 10;  // particles spread over one cycle
  int burstCount = 0;      // particles all at once when play begins
  bool playOnAwake = false;
};

// The play state of an effect. It runs on scaled time and, unless looping,
// stops by itself once a cycle has passed. Disabling it stops it.
class ParticleSystem : public Component {
 public:
  ParticleSettings settings;

  // Starts again from the beginning, also when already playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  int PlayCount() const { return playCount_; }
  double TimeSincePlay() const { return timeSincePlay_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  int playCount_ = 0;
  double timeSincePlay_ = 0;
};

}  // namespace eng
