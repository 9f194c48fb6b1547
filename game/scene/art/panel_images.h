#pragma once
#include "engine/render/bitmap.h"

namespace cv::art {

// Nine-sliced UI backgrounds in white and greys, so an Image's colour tints
// them to any panel or button colour while their corners stay round.

// A card: rounded corners and a faint darker rim along its bottom edge.
eng::Bitmap RoundedPanel(int cornerRadius);
// A raised button: lit from above, with a darker lip below.
eng::Bitmap ButtonPanel(int cornerRadius);
// A rounded outline only, for frames and bars.
eng::Bitmap FramePanel(int cornerRadius, int thickness);
// A rounded bar of full white, for fills and progress bars.
eng::Bitmap BarPanel(int cornerRadius);

}  // namespace cv::art
