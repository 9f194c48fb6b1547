/*
 * Maps canvas units to screen pixels. The screen size gives the scale factor, and both the rect
 * and the frame derive from it, so they agree with each other. Nothing is cached here, so each
 * call works from the current screen and fields.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/scene/transform.h"

namespace eng {
Vec2 ScreenSizeInPixels() {
  Engine* engine = Engine::CurrentOrNull();
  const ScreenInfo screen = engine ? engine->Screen() : ScreenInfo{};
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

bool Canvas::IsRoot() const {
  // The walk starts at the parent, and a canvas found above counts whether or not it is enabled.
  for (Transform* t = transform()->Parent(); t; t = t->Parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::ScaleFactor() const {
  const Vec2 screen = ScreenSizeInPixels();
  // A minimised window reports no size; keep the layout finite until it returns.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float widthLog = std::log2(screen.x / referenceResolution.x);
  const float heightLog = std::log2(screen.y / referenceResolution.y);
  // For a 1080x1920 reference on a 1080x2400 screen, match 0 gives scale 1 and match 1 gives 1.25.
  const float matched = std::exp2(widthLog + (heightLog - widthLog) * matchWidthOrHeight);
  if (!expandToFit) return matched;
  // A 1920x1080 screen with that reference has ratios of about 1.78 and 0.56; the smaller one
  // keeps the full height in view.
  return std::min(matched, std::exp2(std::min(widthLog, heightLog)));
}

UiRect Canvas::Rect() const {
  const Vec2 size = ScreenSizeInPixels() / ScaleFactor();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

UiFrame Canvas::ToScreen() const {
  const float scale = ScaleFactor();
  return {ScreenSizeInPixels() / 2.0f, {scale, 0}, {0, scale}};
}

}  // namespace eng
