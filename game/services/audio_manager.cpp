#include "game/services/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace cv {
namespace {

void PlaySource(bool soundActive, eng::AudioSource* source) {
  if (soundActive && source) source->Play();
}

}  // namespace

void AudioManager::PlayCompleted() { PlaySource(soundActive, completed); }
void AudioManager::PlayBoltHit() { PlaySource(soundActive, boltHit); }
void AudioManager::PlayComboSource() { PlaySource(soundActive, comboSource); }
void AudioManager::PlayBottomMenuTap() { PlaySource(soundActive, bottomMenuSource); }
void AudioManager::PlayPopUpOpen() { PlayClip(popUpOpen); }

// Clicks overlap, and stay quiet while a level is built or restored at the
// start of the scene (the first `min` seconds).
void AudioManager::PlayNutClick() {
  if (soundActive && f > min && nutClickSource && nutClick) nutClickSource->PlayOneShot(nutClick);
}

void AudioManager::PlayClip(const eng::AudioClipPtr& clip) {
  if (soundActive && clipSource && clip) clipSource->PlayOneShot(clip);
}

void AudioManager::Update() { f += static_cast<float>(eng::Time::Delta()); }

}  // namespace cv
