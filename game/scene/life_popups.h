#pragma once

namespace cv {
class LifeRefill;
class OutOfLives;
}  // namespace cv

namespace cv::scene {

inline constexpr int kLifePopupSortingOrder = 51;  // over the popup dimmer

struct LifePopups {
  LifeRefill* lifeRefill = nullptr;
  OutOfLives* outOfLives = nullptr;
};

// The two popups that sell lives, each a closed panel over the dimmer: the
// countdown, the coin price on the buy button, the advert button and the
// close button; the out-of-lives panel also has its row of five hearts.
// The popup manager is given both (it opens them).
LifePopups BuildLifePopups();

}  // namespace cv::scene
