#include "platform/desktop/pointer_mapping.h"

namespace desktop {
namespace {

// Pixels per window unit on each axis (1 when either size is not known yet).
eng::Vec2 PixelsPerUnit(const WindowMetrics& m) {
  if (m.windowSize.x <= 0 || m.windowSize.y <= 0 || m.framebufferSize.x <= 0 || m.framebufferSize.y <= 0)
    return eng::Vec2(1);
  return m.framebufferSize / m.windowSize;
}

}  // namespace

eng::Vec2 ScreenFromWindow(const WindowMetrics& metrics, eng::Vec2 windowPoint) {
  const eng::Vec2 scale = PixelsPerUnit(metrics);
  return {windowPoint.x * scale.x, (metrics.windowSize.y - windowPoint.y) * scale.y};
}

eng::Vec2 WindowFromScreen(const WindowMetrics& metrics, eng::Vec2 screenPoint) {
  const eng::Vec2 scale = PixelsPerUnit(metrics);
  return {screenPoint.x / scale.x, metrics.windowSize.y - screenPoint.y / scale.y};
}

}  // namespace desktop
