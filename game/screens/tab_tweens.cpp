/*
 * Builds the icon tweens of the bottom menu's tabs and gives the feedback for a chosen tab. The
 * builders return their tween so that the caller can kill it later, and a null icon gives an empty
 * one. In the feedback, a missing manager skips only its own part.
 */
#include "game/screens/tab_tweens.h"

#include "engine/scene/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"

namespace cv {

eng::Tween ScaleTabIcon(eng::RectTransform* icon, float to, double seconds) {
  if (!icon) return {};
  return eng::tween::Scale(icon->transform(), to, seconds).SetEase(eng::Ease::Linear);
}

eng::Sequence PopTabIcon(eng::RectTransform* icon, float peak, double upSeconds, float rest, double downSeconds) {
  if (!icon) return {};
  // Both scales are absolute, so the start doesn't matter: the shop tab goes to 1.3 in 0.15 s,
  // then rests at 1.2 after another 0.1 s.
  return eng::tween::NewSequence()
      .Append(ScaleTabIcon(icon, peak, upSeconds))
      .Append(ScaleTabIcon(icon, rest, downSeconds));
}

// The height is a position and not an offset, so repeated lifts do not add up.
eng::Tween LiftTabIcon(eng::RectTransform* icon, float y, double seconds) {
  if (!icon) return {};
  return eng::tween::AnchorPosY(icon, y, seconds).SetEase(eng::Ease::Linear);
}

void ChooseTab(eng::Transform* tab) {
  if (BottomMenuHandler* menu = BottomMenuHandler::Instance()) menu->MoveSelectedImg(tab, 0);
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlaySoft();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBottomMenuTap();
}

}  // namespace cv
