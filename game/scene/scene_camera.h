#pragma once

namespace cv::scene {

// The main camera and the light. The camera looks steeply down the line
// from the tutorial hand's resting point (0.178, 3.48, 1.38) through the
// centre slot (0, 2.4, 2.028), so the hand hovers over that slot on screen;
// the slots sit in the lower part of the view, the board above them and the
// goal panel's resting place (0, 4.725, 4.706) near the top.
void BuildSceneCamera();

}  // namespace cv::scene
