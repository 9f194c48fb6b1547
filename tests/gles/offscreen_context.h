#pragma once
#include <memory>
#include <string>

#include "platform/gles/renderer.h"

namespace gles::test {

// A GL ES 3.0 context with no window (Mesa's surfaceless EGL) and a
// framebuffer to draw into, so the renderer can be tested without a display.
class OffscreenContext {
 public:
  // Null when this machine offers no such context; the reason is in `why`.
  static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string* why);
  ~OffscreenContext();

  RenderTarget Target() const { return {framebuffer_, width_, height_}; }
  // Gives the framebuffer a new size, as a window's changes when dragged.
  void Resize(int width, int height);

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned framebuffer_ = 0;
  unsigned color_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace gles::test
