#pragma once

namespace cv {
class LevelStartedUi;
class LoadingManager;
}  // namespace cv

namespace cv::scene {

inline constexpr int kTransitionSortingOrder = 5;
inline constexpr int kTopBarSortingOrder = 20;

// The level start screen: the full-screen transition (below the level map,
// covering the board as the scene opens) and the top bar with its groups,
// each parked off screen until the bar slides in. The coin, lives and
// no-ads groups are empty places for their widgets; the settings button
// and the congratulation bar sit in theirs, with their managers.
LevelStartedUi* BuildLevelStartScreen(LoadingManager* loadingOverlay);

}  // namespace cv::scene
