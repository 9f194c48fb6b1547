#pragma once
#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace cv {

inline constexpr const char* kSoundStateKey = "soundState";
inline constexpr const char* kHapticStateKey = "hapticState";

// The settings button and the sound and vibration switches. Declared with
// what the level flow uses; its own rules complete it.
class SettingsManager : public eng::Singleton<SettingsManager> {
 public:
  // The stored switches: 0 on (the default), 1 off.
  static int SoundState();
  static void SetSoundState(int state);
  static int HapticState();
  static void SetHapticState(int state);

  eng::Button* settingsBtn = nullptr;

 protected:
  // A switch stored off silences its manager for the whole scene.
  void OnStartEvent() override;
};

}  // namespace cv
