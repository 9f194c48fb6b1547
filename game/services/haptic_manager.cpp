#include "game/services/haptic_manager.h"

#include "engine/haptics/haptics.h"

namespace cv {
namespace {

// The one vibration the game asks of the haptics library.
constexpr const char* kLightImpact = "LightImpact";

}  // namespace

void HapticManager::PlayHeavy() { PlayLight(); }
void HapticManager::PlaySoft() { PlayLight(); }
void HapticManager::PlayRigid() { PlayLight(); }
void HapticManager::PlaySuccess() { PlayLight(); }
void HapticManager::PlayEmphasis(float /*amplitude*/, float /*frequency*/) { PlayLight(); }
void HapticManager::PlayConstant(float /*amplitude*/, float /*frequency*/, float /*duration*/) { PlayLight(); }
void HapticManager::PlayWarning() {}

void HapticManager::PlayLight() {
  if (hapticActive) eng::Haptics::PlayPreset(kLightImpact);
}

}  // namespace cv
