/*
 * Combines three browser signals, visibility, window focus and leaving the page, into one focus
 * value. Each callback updates its own flag in the shared state and then calls Changed, which
 * tells the sink only if the combined value differs from the last one.
 */
#include "platform/web/page_focus.h"

#include <emscripten/html5.h>

#include <utility>

namespace web {
namespace {

struct PageFocus {
  FocusSink sink;
  bool visible = true;
  bool windowFocused = true;
  bool leaving = false;
  bool told = true;  // what the sink last heard

  void Changed() {
    const bool hasFocus = visible && windowFocused && !leaving;
    // When a tab switch blurs the window and then hides the page, the blur reports the loss and
    // the second event stops here.
    if (hasFocus == told) return;
    told = hasFocus;
    if (sink) sink(hasFocus);
  }
};

// The callbacks are plain functions registered without user data, so they reach the state through
// this single instance.
PageFocus& Focus() {
  static PageFocus focus;
  return focus;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  Focus().visible = !event->hidden;
  Focus().Changed();
  return EM_FALSE;
}

EM_BOOL OnWindowFocus(int eventType, const EmscriptenFocusEvent*, void*) {
  Focus().windowFocused = eventType == EMSCRIPTEN_EVENT_FOCUS;
  Focus().Changed();
  return EM_FALSE;
}

const char* OnLeave(int, const void*, void*) {
  Focus().leaving = true;
  Focus().Changed();
  return nullptr;  // no "leave this page?" question
}

}  // namespace

void ListenToFocus(FocusSink sink) {
  PageFocus& focus = Focus();
  focus.sink = std::move(sink);
  EmscriptenVisibilityChangeEvent visibility;
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) focus.visible = !visibility.hidden;
  // The sink is not called for the starting state. A page opened hidden starts as told false, so
  // its first showing is reported as a gain if the window has focus.
  focus.told = focus.visible;
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnWindowFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnWindowFocus);
  emscripten_set_beforeunload_callback(nullptr, OnLeave);
}

}  // namespace web
