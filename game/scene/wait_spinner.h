#pragma once

namespace cv {
class PopUpManager;
}

namespace cv::scene {

inline constexpr int kWaitSpinnerSortingOrder = 60;  // over the popups

// The spinner shown while a purchase is under way, switched off and
// faded out; handed to the popup manager.
void BuildWaitSpinner(PopUpManager* popups);

}  // namespace cv::scene
