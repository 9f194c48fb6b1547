#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "platform/desktop/pointer_mapping.h"

struct GLFWwindow;

namespace desktop {

struct WindowSettings {
  std::string title = "Corvalle";
  int width = 540;  // in window units; a HiDPI screen scales them up
  int height = 960;
  bool visible = true;
};

// What the window tells its owner, from inside Poll().
struct WindowEvents {
  // The mouse's left button and position, in screen pixels from the bottom
  // left (the engine's pointer).
  std::function<void(bool pressed, eng::Vec2 screenPoint)> pointer;
  std::function<void(bool hasFocus)> focus;
  std::function<void(bool iconified)> iconify;
};

// The game's window: an OpenGL ES 3.0 context made through EGL, portrait,
// resizable, sized for the screen's scale.
class DesktopWindow {
 public:
  // Null, with the reason in `why`, when there is no display or no GL ES 3.0.
  static std::unique_ptr<DesktopWindow> Open(const WindowSettings& settings, std::string* why);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void SetEvents(WindowEvents events) { events_ = std::move(events); }
  // Handles what happened since the last call (input, focus, resizes).
  void Poll();
  bool CloseRequested() const;
  void RequestClose();
  // Shows the frame just drawn.
  void Present();

  WindowMetrics Metrics() const;
  // The screen the engine sees: the framebuffer's pixels, the whole of it
  // safe, at the monitor's density.
  eng::ScreenInfo Screen() const;

  // The mouse as a person would move it, through the window's own input
  // path: a screen point becomes window coordinates, and those go where the
  // real mouse's go.
  void MovePointer(eng::Vec2 screenPoint);
  void PressPointer(bool pressed);

 private:
  explicit DesktopWindow(GLFWwindow* window);
  // Hands the owner the pointer as it stands.
  void TellPointer() const;
  void OnCursor(double x, double y);
  void OnButton(bool pressed);

  GLFWwindow* window_;
  WindowEvents events_;
  eng::Vec2 cursor_{0};  // window coordinates
  bool pressed_ = false;
};

}  // namespace desktop
