#pragma once

namespace cv {
class UILevelHandler;
}

namespace cv::scene {

inline constexpr int kLevelMapTiles = 7;
inline constexpr int kLevelMapSortingOrder = 10;

// The home screen's level map: seven tiles bottom first (the current level
// at the bottom), the path line between them and the play button. Every
// part starts faded out; the map opens when the top bar slides in.
UILevelHandler* BuildLevelMapScreen();

}  // namespace cv::scene
