#pragma once

namespace cv::scene {

// Builds the game scene (scene 1): the camera and light, the managers in
// the order the scene's start needs them, the board's pieces (colour table,
// bolt registry and timing, spawner with its slots and pools, the level
// builder with its templates) and the screens (level map, level start bar
// and transition, goal panel, combos, loading overlay).
void BuildGameScene();

}  // namespace cv::scene
