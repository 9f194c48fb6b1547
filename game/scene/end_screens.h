#pragma once

namespace cv::scene {

// Over the top bar and the bottom menu, under the popups' dimmer.
inline constexpr int kEndScreensSortingOrder = 30;
// Over the dimmer and the life popups.
inline constexpr int kConfirmationSortingOrder = 52;

// The level completed and level failed screens (handed to UserInterface),
// the give-up confirmation (handed to PopUpManager), the won level's burst
// (ParticleManager) and the congratulation reward popup, closed.
void BuildEndScreens();

}  // namespace cv::scene
