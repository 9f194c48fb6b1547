#pragma once
#include "engine/core/math.h"

namespace desktop {

// A window's two measures: its size in window coordinates (what the mouse
// reports, from the top left) and its framebuffer in pixels. They differ on
// a HiDPI screen.
struct WindowMetrics {
  eng::Vec2 windowSize{0};
  eng::Vec2 framebufferSize{0};
};

// A mouse position to the engine's screen pixels, from the bottom left.
eng::Vec2 ScreenFromWindow(const WindowMetrics& metrics, eng::Vec2 windowPoint);
// The inverse: where in the window a screen point lies.
eng::Vec2 WindowFromScreen(const WindowMetrics& metrics, eng::Vec2 screenPoint);

}  // namespace desktop
