#pragma once
#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace cv {

// The settings button and the sound and vibration switches. Declared with
// what the level flow uses; its own rules complete it.
class SettingsManager : public eng::Singleton<SettingsManager> {
 public:
  eng::Button* settingsBtn = nullptr;
};

}  // namespace cv
