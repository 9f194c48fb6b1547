#pragma once

namespace cv::scene {

inline constexpr int kBottomMenuSortingOrder = 25;  // over the shop and the top bar

// The home screen's bottom menu: the bar, hidden below the screen until it
// slides in, with the shop, home and locked tabs (home chosen).
void BuildBottomMenu();

}  // namespace cv::scene
