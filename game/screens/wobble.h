#pragma once
#include <span>

#include "engine/sequence/co.h"
#include "engine/tween/easing.h"

namespace eng {
class Transform;
}

namespace cv {

// One step of a wobble: a turn of the local z angle to `side` times the
// wobble's angle over `seconds`, and the wait from its start to the next
// step's (shorter than `seconds` makes consecutive turns overlap).
struct WobbleStep {
  float side;
  double seconds;
  double wait;
};

// The end screens' goal icon and the confirmation's heart wobble once.
inline constexpr WobbleStep kWobbleOnce[] = {{-1, 0.3, 0.2}, {1, 0.6, 0.4}, {0, 0.3, 0.3}};
// A rewarded button rocks with this cycle for as long as its popup asks.
inline constexpr WobbleStep kRewardedButtonRock[] = {{-1, 0.2, 0.2}, {1, 0.4, 0.4}, {0, 0.2, 0.2}};

// Plays the steps once, the shortest way round; run it as a sequence of the
// target's owner.
eng::Co Wobble(eng::Transform* target, float angle, std::span<const WobbleStep> steps, eng::Ease ease);

}  // namespace cv
