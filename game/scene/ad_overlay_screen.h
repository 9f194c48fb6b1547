#pragma once

namespace cv::scene {

inline constexpr int kAdOverlaySortingOrder = 90;  // over every screen but the loading overlay

// The local advert stand-in's overlay, hidden until an advert plays.
void BuildAdOverlay();

}  // namespace cv::scene
