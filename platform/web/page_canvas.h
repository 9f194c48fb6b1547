#pragma once
#include "engine/core/screen.h"

namespace web {

// The page's canvas sized to what it shows: its displayed size times the
// device pixel ratio, scaled down to at most the game's reference of
// 1080 x 1920 pixels (a larger buffer looks no better on a phone-shaped
// frame and costs every frame). Returns the screen the engine sees.
eng::ScreenInfo FitCanvas();

}  // namespace web
