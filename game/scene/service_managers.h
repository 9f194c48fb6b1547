#pragma once

namespace cv::scene {

inline constexpr int kPopupSortingOrder = 50;

// The managers the board and the screens call that carry little or no
// scene content of their own yet: sound (with its sources and clips),
// vibration, tutorials, the booster bar, popups (with the shared dimmer),
// the shop, the end screens' entry, the revive, the bottom menu and the
// analytics facade.
void BuildServiceManagers();

}  // namespace cv::scene
