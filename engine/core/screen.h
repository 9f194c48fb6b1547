#pragma once

namespace eng {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The device screen in pixels (origin bottom left). The headless platform
// reports a virtual phone of 1080 x 1920.
struct ScreenInfo {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
  ScreenRect safeArea{0, 0, 1080, 1920};
};

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  static ScreenRect SafeArea();
};

}  // namespace eng
