#pragma once

namespace cv::scene {

inline constexpr int kShopSortingOrder = 15;           // over the level map, under the top bar's coins and the menu
inline constexpr int kShopOverLevelSortingOrder = 40;  // over the end screens, under the popups

// The shop screen, faded out and switched off until it opens: a list with
// no items yet (the catalogue's items come with the store) and a close
// button for the shop opened over a level.
void BuildShopScreen();

}  // namespace cv::scene
