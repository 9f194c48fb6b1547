#pragma once
#include <functional>

namespace eng {
class CanvasGroup;
class RectTransform;
}  // namespace eng

namespace cv {

// The entrance both end screens play: the body swells to 1.015 over 0.25 s,
// then settles to 1 while rising to anchored y 700 over 0.25 s, as the
// panel fades in over 0.5 s (all Linear). `onFadedIn` runs when the fade
// ends.
void PlayEndPanelEntrance(eng::RectTransform* body, eng::CanvasGroup* panel, std::function<void()> onFadedIn = {});

}  // namespace cv
