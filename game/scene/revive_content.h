#pragma once

namespace cv {
class ReviveManager;
}

namespace cv::scene {

// The revive's scene content for the manager: the tray under the slots
// (the cylinder that slides back), three revive bolts parked left of the
// slot row, and where one, two or three of them stand.
void BuildReviveContent(ReviveManager* revive);

}  // namespace cv::scene
