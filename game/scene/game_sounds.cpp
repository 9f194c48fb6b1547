/*
 * Gives the audio manager two kinds of sound: child sources, most with their own clip already set,
 * and loose clips stored in its fields. The clips come from one shared set, so nothing is loaded
 * or generated here directly.
 */
#include "game/scene/game_sounds.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/scene/sounds/game_clips.h"
#include "game/services/audio_manager.h"

namespace cv::scene {
namespace {

// Makes a child object of the manager, named after the field it fills, with one audio source on
// it.
eng::AudioSource* Source(AudioManager* audio, const std::string& field, eng::AudioClipPtr clip = nullptr) {
  auto* source = eng::NewGameObject("AudioManager." + field, audio->transform())->AddComponent<eng::AudioSource>();
  // The clip was passed by value, so the move empties only this function's copy and the shared set
  // keeps its own.
  source->clip = std::move(clip);
  return source;
}

}  // namespace

void FillGameSounds(AudioManager* audio) {
  const sounds::GameClips& clips = sounds::GameClips::Shared();
  audio->completed = Source(audio, "completed", clips.completed);
  audio->boltHit = Source(audio, "boltHit", clips.boltHit);
  audio->comboSource = Source(audio, "comboSource", clips.combo);
  audio->bottomMenuSource = Source(audio, "bottomMenuSource", clips.bottomMenuTap);
  // These two sources start without a clip, so one has to be supplied when they play.
  audio->nutClickSource = Source(audio, "nutClickSource");
  audio->clipSource = Source(audio, "clipSource");
  audio->nutClick = clips.nutClick;
  audio->collectCoin = clips.collectCoin;
  audio->popUpOpen = clips.popUpOpen;
  audio->increaseText = clips.increaseText;
  audio->flipClip = clips.flip;
  audio->shuffle = clips.shuffle;
  audio->failure = clips.failure;
  audio->wheelGun = clips.wheelGun;
  audio->openGift = clips.openGift;
  // Nut clicks wait this long after the scene starts, while the board fills.
  audio->min = 0.5f;
}

}  // namespace cv::scene
