#pragma once
#include <atomic>
#include <chrono>

#include "app/desktop/desktop_options.h"

namespace desktop {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;

// Plays the game in a window as the options ask: live with the mouse, for a
// counted number of frames (then a screenshot), or driven by a script. Ends
// when the window closes, the frames or script are done, or `stop` is set
// (a signal); the preferences are flushed and --state-out written either
// way. Returns the exit code.
int RunDesktop(const DesktopOptions& options, const std::atomic<bool>& stop,
               std::chrono::steady_clock::time_point processStart);

}  // namespace desktop
