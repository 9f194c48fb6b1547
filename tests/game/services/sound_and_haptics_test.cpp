/*
 * Checks that the stored sound and vibration switches decide what the two managers play, and that
 * two special cases stay quiet. Each test starts the scene with chosen switch values, calls the
 * managers and reads the engine's play records instead of listening to a device.
 */
#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/audio/audio_play_record.h"
#include "engine/haptics/haptic_record.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/scene/service_managers.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"
#include "game/services/settings_manager.h"

namespace cv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The scene's sound and vibration managers under the two stored switches,
// which the settings manager applies when the scene starts.
class SoundAndHapticsTest : public ::testing::Test {
 protected:
  // A stored 0 means on and 1 means off. The values are written before the settings manager is
  // created, and the frame that follows lets it apply them, so playing anything before that frame
  // would test the wrong state.
  void StartScene(int soundState, int hapticState) {
    engine.GetPrefs().SetInt(kSoundStateKey, soundState);
    engine.GetPrefs().SetInt(kHapticStateKey, hapticState);
    scene::BuildServiceManagers();
    eng::NewGameObject("SettingsManager")->AddComponent<SettingsManager>();
    engine.Frame(kFrame);
    audio = AudioManager::Instance();
    haptics = HapticManager::Instance();
  }
  // Makes four sound calls and two vibration calls, which is where the expected counts of one per
  // clip and two haptic entries come from.
  void PlayEverything() {
    audio->PlayComboSource();
    audio->PlayBoltHit();
    audio->PlayPopUpOpen();
    audio->PlayClip(audio->collectCoin);
    haptics->PlayRigid();
    haptics->PlayConstant(0.46f, 1, 0.25f);
  }

  eng::Engine engine;
  AudioManager* audio = nullptr;
  HapticManager* haptics = nullptr;
};

TEST_F(SoundAndHapticsTest, SwitchesOnPlayEverySoundAndVibration) {
  StartScene(0, 0);
  PlayEverything();
  const eng::AudioPlayRecord& sounds = eng::AudioPlayRecord::Current();
  for (const char* clip : {"combo", "boltHit", "popUpOpen", "collectCoin"}) EXPECT_EQ(sounds.Count(clip), 1) << clip;
  EXPECT_EQ(eng::HapticRecord::Current().entries.size(), 2u);
}

TEST_F(SoundAndHapticsTest, StoredSwitchesOffSilenceTheirManager) {
  // Both switches are off together, so this shows that each record stays empty but not which
  // switch silenced which manager.
  StartScene(1, 1);
  PlayEverything();
  EXPECT_TRUE(eng::AudioPlayRecord::Current().entries.empty());
  EXPECT_TRUE(eng::HapticRecord::Current().entries.empty());
}

TEST_F(SoundAndHapticsTest, WarningVibratesNever) {
  StartScene(0, 0);
  // Both switches are on here, so the empty record comes from the warning call itself and not from
  // a setting.
  haptics->PlayWarning();
  EXPECT_TRUE(eng::HapticRecord::Current().entries.empty());
}

TEST_F(SoundAndHapticsTest, NutClicksStayQuietWhileTheBoardFills) {
  StartScene(0, 0);
  audio->min = 0.5f;
  audio->PlayNutClick();
  EXPECT_EQ(eng::AudioPlayRecord::Current().Count("nutClick"), 0);
  // 31 frames of 1/60 s are about 0.52 s, just past the 0.5 s minimum set above. The two calls
  // after it fall in the same frame and both count, so nut clicks are not thinned out once the
  // quiet time is over.
  for (int i = 0; i < 31; ++i) engine.Frame(kFrame);
  audio->PlayNutClick();
  audio->PlayNutClick();
  EXPECT_EQ(eng::AudioPlayRecord::Current().Count("nutClick"), 2);
}

}  // namespace
}  // namespace cv
