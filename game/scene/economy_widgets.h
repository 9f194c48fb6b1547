#pragma once

namespace eng {
class RectTransform;
}  // namespace eng

namespace cv::scene {

// The coin counter and the lives widget in their groups of the top bar. The
// counter is made first: its start seeds a first run's lives through the
// widget before the widget starts and shows them.
void BuildEconomyWidgets(eng::RectTransform* coinGroup, eng::RectTransform* lifeGroup);

}  // namespace cv::scene
