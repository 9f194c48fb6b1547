#pragma once
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {
class RectTransform;
}

namespace cv {

// What the bottom menu's tabs share: Linear pops and lifts of their icons,
// and the tab's own feedback when it is chosen.

// Scales to `peak` over `upSeconds`, then to `rest` over `downSeconds`.
eng::Sequence PopTabIcon(eng::RectTransform* icon, float peak, double upSeconds, float rest, double downSeconds);
eng::Tween ScaleTabIcon(eng::RectTransform* icon, float to, double seconds);
eng::Tween LiftTabIcon(eng::RectTransform* icon, float y, double seconds);
// The highlight moves behind the tab; a soft vibration and the tap sound.
void ChooseTab(eng::Transform* tab);

}  // namespace cv
