#pragma once

namespace cv {
class ComboManager;
}

namespace cv::scene {

// The combo manager and its praise sprites, hidden until a chain shows one
// above a completed bolt.
ComboManager* BuildComboSprites();

}  // namespace cv::scene
