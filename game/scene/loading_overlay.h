#pragma once

namespace cv {
class LoadingManager;
}

namespace cv::scene {

inline constexpr int kLoadingOverlaySortingOrder = 100;

// The loading overlay over everything else, hidden until the first game
// scene of a run shows it: a short frame animation, then a fade.
LoadingManager* BuildLoadingOverlay();

}  // namespace cv::scene
