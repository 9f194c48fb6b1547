/*
 * Measures the canvas as displayed, limits its pixel count and resizes its drawing buffer to
 * match.
 */
#include "platform/web/page_canvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace web {
namespace {
constexpr double kMaxPixels = 1080.0 * 1920.0;
constexpr float kCssPixelsPerInch = 96;
}  // namespace

eng::ScreenInfo FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  double ratio = std::max(0.1, emscripten_get_device_pixel_ratio());
  const double pixels = cssWidth * cssHeight * ratio * ratio;
  // The area grows with the square of the ratio, hence the root: 1080 x 1920 CSS pixels at ratio 2
  // is four times the limit, so the ratio is halved to 1.
  if (pixels > kMaxPixels) ratio *= std::sqrt(kMaxPixels / pixels);
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));

  int currentWidth = 0, currentHeight = 0;
  emscripten_get_canvas_element_size("#canvas", &currentWidth, &currentHeight);
  // Setting a canvas's size clears it even when the size is the same, so it is set only on a
  // change.
  if (currentWidth != width || currentHeight != height) emscripten_set_canvas_element_size("#canvas", width, height);

  eng::ScreenInfo screen;
  screen.width = width;
  screen.height = height;
  screen.dpi = static_cast<float>(kCssPixelsPerInch * ratio);
  screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  return screen;
}

}  // namespace web
