#pragma once
#include <functional>

namespace web {

// The canvas's pointer events (mouse, touch and pen alike) as the game's one
// finger: the first pointer to go down is followed, captured so a drag may
// leave the canvas, until it lifts; other pointers are ignored. Points are
// in canvas pixels from the top left. The page is told not to scroll or zoom
// under the finger.
using PointerSink = std::function<void(bool pressed, double x, double y)>;
void ListenToPointer(PointerSink sink);

}  // namespace web
