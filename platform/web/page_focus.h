#pragma once
#include <functional>

namespace web {

// The page's visibility and its window's focus as the application's focus:
// the game has focus while the page is visible and its window focused, and
// loses it when the page is left. `sink` hears changes only, so a tab
// switch that both hides the page and blurs the window is one loss.
using FocusSink = std::function<void(bool hasFocus)>;
void ListenToFocus(FocusSink sink);

}  // namespace web
