#pragma once

namespace cv::scene {

// The ads facade and the no-ads manager, where the game finds them
// (AdsSystem), and the space kept for the banner (Banner).
void BuildAdsSystem();

}  // namespace cv::scene
