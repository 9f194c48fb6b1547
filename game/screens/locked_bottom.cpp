/*
 * Answers a tap on a locked tab with a pop and a rock of its icon, run side by side, and a warning
 * vibration. Each call first kills the tweens of the one before, so quick taps restart the shake
 * instead of stacking it.
 */
#include "game/screens/locked_bottom.h"

#include "engine/tween/rotation_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/tab_tweens.h"
#include "game/services/haptic_manager.h"

namespace cv {
namespace {

eng::Tween RockTo(eng::RectTransform* icon, float degrees, double seconds) {
  return eng::tween::LocalRotate(icon->transform(), {0, 0, degrees}, seconds).SetEase(eng::Ease::Linear);
}

}  // namespace

void LockedBottom::Open() {
  tween1.Kill();
  tween2.Kill();
  tween3.Kill();
  tween4.Kill();
  tween5.Kill();
  if (lockedImg) {
    tween1 = PopTabIcon(lockedImg, 1.1326f, 0.2, 1.0f, 0.2);
    // The angles are absolute, so a rock cut short still ends upright. It lasts 0.1 + 0.2 + 0.1 =
    // 0.4 s, as long as the pop.
    tween2 = eng::tween::NewSequence()
                 .Append(RockTo(lockedImg, 5, 0.1))
                 .Append(RockTo(lockedImg, -5, 0.2))
                 .Append(RockTo(lockedImg, 0, 0.1));
  }
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayWarning();
}

}  // namespace cv
