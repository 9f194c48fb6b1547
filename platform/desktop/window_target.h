#pragma once
#include <filesystem>
#include <string>

#include "platform/gles/renderer.h"

namespace desktop {

class DesktopWindow;

// The window's own framebuffer as the renderer's target, at its size in pixels.
gles::RenderTarget WindowTarget(const DesktopWindow& window);
// The window's latest frame as a PNG: empty when written, else why not.
std::string WriteWindowPng(const DesktopWindow& window, const std::filesystem::path& file);

}  // namespace desktop
