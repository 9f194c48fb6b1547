/*
 * Describes the window's framebuffer as a render target and saves its pixels as a PNG.
 */
#include "platform/desktop/window_target.h"

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/png_file.h"

namespace desktop {

gles::RenderTarget WindowTarget(const DesktopWindow& window) {
  const WindowMetrics metrics = window.Metrics();
  // 0 is OpenGL's name for the default framebuffer.
  return {0, static_cast<int>(metrics.framebufferSize.x), static_cast<int>(metrics.framebufferSize.y)};
}

std::string WriteWindowPng(const DesktopWindow& window, const std::filesystem::path& file) {
  // Call before Present, as the back buffer's content is not kept after it.
  const gles::RenderTarget target = WindowTarget(window);
  return WritePng(file, target.width, target.height, gles::ReadPixels(target));
}

}  // namespace desktop
