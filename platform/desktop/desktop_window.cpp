/*
 * Opens a GLFW window with an OpenGL ES 3.0 context and passes its input and state changes on to
 * the handlers in events_. GLFW calls back during Poll; the callbacks find their DesktopWindow
 * through the window's user pointer. Real and simulated pointer input both end in TellPointer,
 * which reports the button and position together in screen coordinates. Closing is only a flag
 * that the owner reads.
 */
#include "platform/desktop/desktop_window.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace desktop {
namespace {

// How much of the monitor's height the window may take at first.
constexpr float kMostOfScreen = 0.9f;
// The density taken for a content scale of 1; Screen multiplies it by the scale.
constexpr float kDefaultDpi = 96;

void OnGlfwError(int code, const char* text) {
  eng::Log::Warning("[Desktop] GLFW error " + std::to_string(code) + ": " + text);
}

DesktopWindow* Owner(GLFWwindow* window) { return static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window)); }

// The window's first size: as asked, made smaller (keeping its shape) if the
// monitor's work area cannot hold it.
void FitToMonitor(int& width, int& height) {
  // Without a primary monitor the size stays as asked.
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  if (!monitor) return;
  int x = 0, y = 0, areaWidth = 0, areaHeight = 0;
  glfwGetMonitorWorkarea(monitor, &x, &y, &areaWidth, &areaHeight);
  float scaleX = 1, scaleY = 1;
  glfwGetMonitorContentScale(monitor, &scaleX, &scaleY);
  // Divided by the content scale because GLFW_SCALE_TO_MONITOR enlarges the window by it
  // afterwards. A work area 1000 high at scale 1 leaves room for 900, so a window asked as 900 x
  // 1800 becomes 450 x 900; at scale 2 the room is 450 and the result 225 x 450.
  const float room = static_cast<float>(areaHeight) * kMostOfScreen / std::max(scaleY, 1.0f);
  // Only the height is compared; the width follows in proportion. A work area reported as 0 high
  // is ignored, as it would shrink the window to nothing.
  if (areaHeight > 0 && static_cast<float>(height) > room) {
    width = static_cast<int>(std::lround(static_cast<float>(width) * room / static_cast<float>(height)));
    height = static_cast<int>(room);
  }
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowSettings& settings, std::string* why) {
  // GLFW allows this before glfwInit, so errors during the start are logged too.
  glfwSetErrorCallback(OnGlfwError);
  if (!glfwInit()) {
    *why = "no display to open a window on (is DISPLAY set?)";
    return nullptr;
  }
  // Hints affect only windows created after them, so they all come before glfwCreateWindow.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, settings.visible ? GLFW_TRUE : GLFW_FALSE);
  // The renderer multisamples its own frame and resolves it onto the
  // window: a multisampled window costs a software renderer a tenth of a
  // second more to open. With a depth buffer, a frame drawn without samples
  // goes onto the window directly.
  glfwWindowHint(GLFW_SAMPLES, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  int width = settings.width, height = settings.height;
  FitToMonitor(width, height);
  GLFWwindow* window = glfwCreateWindow(width, height, settings.title.c_str(), nullptr, nullptr);
  if (!window) {
    *why = "the display offers no OpenGL ES 3.0 context through EGL";
    // No DesktopWindow exists yet whose destructor would shut GLFW down.
    glfwTerminate();
    return nullptr;
  }
  // glfwSwapInterval acts on the current context, so this comes first.
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  return std::unique_ptr<DesktopWindow>(new DesktopWindow(window));
}

DesktopWindow::DesktopWindow(GLFWwindow* window) : window_(window) {
  // Set before the callbacks, which reach the object through it. The object must therefore stay at
  // this address while the window lives.
  glfwSetWindowUserPointer(window_, this);
  glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) { Owner(w)->OnCursor(x, y); });
  glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
    if (button == GLFW_MOUSE_BUTTON_LEFT) Owner(w)->OnButton(action == GLFW_PRESS);
  });
  glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
    if (Owner(w)->events_.focus) Owner(w)->events_.focus(focused == GLFW_TRUE);
  });
  glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
    if (Owner(w)->events_.iconify) Owner(w)->events_.iconify(iconified == GLFW_TRUE);
  });
}

DesktopWindow::~DesktopWindow() {
  glfwDestroyWindow(window_);
  // Ends GLFW for the whole process, so only one DesktopWindow can be open at a time.
  glfwTerminate();
}

void DesktopWindow::Poll() { glfwPollEvents(); }

bool DesktopWindow::CloseRequested() const { return glfwWindowShouldClose(window_); }

void DesktopWindow::RequestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }

void DesktopWindow::Present() { glfwSwapBuffers(window_); }

// The window size is in GLFW's screen coordinates, the framebuffer size in pixels; they can differ
// on high-density displays.
WindowMetrics DesktopWindow::Metrics() const {
  int w = 0, h = 0, fw = 0, fh = 0;
  glfwGetWindowSize(window_, &w, &h);
  glfwGetFramebufferSize(window_, &fw, &fh);
  return {{static_cast<float>(w), static_cast<float>(h)}, {static_cast<float>(fw), static_cast<float>(fh)}};
}

eng::ScreenInfo DesktopWindow::Screen() const {
  const WindowMetrics metrics = Metrics();
  eng::ScreenInfo screen;
  screen.width = static_cast<int>(metrics.framebufferSize.x);
  screen.height = static_cast<int>(metrics.framebufferSize.y);
  screen.safeArea = {0, 0, metrics.framebufferSize.x, metrics.framebufferSize.y};
  float scaleX = 1, scaleY = 1;
  glfwGetWindowContentScale(window_, &scaleX, &scaleY);
  // A scale of 1.5 gives 144; scales below 1 count as 1.
  screen.dpi = kDefaultDpi * std::max(scaleX, 1.0f);
  return screen;
}

void DesktopWindow::TellPointer() const {
  if (events_.pointer) events_.pointer(pressed_, ScreenFromWindow(Metrics(), cursor_));
}

void DesktopWindow::OnCursor(double x, double y) {
  cursor_ = {static_cast<float>(x), static_cast<float>(y)};
  TellPointer();
}

void DesktopWindow::OnButton(bool pressed) {
  // Stored before OnCursor, so the handler gets one call with the new button state and the
  // position just asked for.
  pressed_ = pressed;
  double x = 0, y = 0;
  glfwGetCursorPos(window_, &x, &y);
  OnCursor(x, y);
}

// Moves only the stored position, not the system's cursor.
void DesktopWindow::MovePointer(eng::Vec2 screenPoint) {
  const eng::Vec2 window = WindowFromScreen(Metrics(), screenPoint);
  OnCursor(window.x, window.y);
}

void DesktopWindow::PressPointer(bool pressed) {
  // Reports at the stored position and does not ask GLFW as OnButton does, so a press after
  // MovePointer lands where that put the pointer.
  pressed_ = pressed;
  TellPointer();
}

}  // namespace desktop
