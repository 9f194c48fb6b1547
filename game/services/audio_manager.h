#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/singleton.h"

namespace eng {
class AudioSource;
}

namespace cv {

// The game's sounds, silenced by the sound switch.
class AudioManager : public eng::Singleton<AudioManager> {
 public:
  bool soundActive = true;

  eng::AudioSource* completed = nullptr;
  eng::AudioSource* boltHit = nullptr;
  eng::AudioSource* comboSource = nullptr;
  eng::AudioSource* bottomMenuSource = nullptr;
  eng::AudioClipPtr nutClick;
  eng::AudioSource* nutClickSource = nullptr;
  eng::AudioClipPtr collectCoin;
  eng::AudioClipPtr popUpOpen;
  eng::AudioClipPtr increaseText;
  eng::AudioClipPtr flipClip;
  eng::AudioClipPtr shuffle;
  eng::AudioClipPtr failure;
  eng::AudioClipPtr wheelGun;
  eng::AudioClipPtr openGift;
  eng::AudioSource* clipSource = nullptr;  // plays the clips that have no source of their own
  float f = 0;    // seconds since the component started
  float min = 0;  // nut clicks stay silent this long after the scene starts

  void PlayCompleted();
  void PlayBoltHit();
  void PlayComboSource();
  void PlayBottomMenuTap();
  void PlayPopUpOpen();
  void PlayNutClick();
  // Plays `clip` once on clipSource (the popup, coin, flip and other clips).
  void PlayClip(const eng::AudioClipPtr& clip);

  void Update() override;
};

}  // namespace cv
