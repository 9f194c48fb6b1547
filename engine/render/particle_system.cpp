/*
 * Keeps the play clock of an effect, which Play restarts and Update advances.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"

namespace eng {

void ParticleSystem::Play() {
  playing_ = true;
  ++playCount_;
  timeSincePlay_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::OnEnable() {
  if (settings.playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  timeSincePlay_ += Time::Delta();
  // Only the flag changes: the elapsed time stays readable until the next Play.
  if (!settings.looping && timeSincePlay_ >= settings.duration) playing_ = false;
}

void ParticleSystem::OnDisable() { Stop(); }

}  // namespace eng
