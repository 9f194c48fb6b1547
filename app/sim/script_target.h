#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace sim {

struct ResolvedTarget {
  std::optional<eng::Vec2> screenPoint;  // pixels from the bottom left
  std::string problem;                   // why the target names nothing
};

// Where a finger goes for `target` in the running scene: ui:NAME, world:X,Y,Z,
// screen:X,Y, or one of the game's kinds (slot:, bolt:).
ResolvedTarget ResolveTarget(std::string_view target);

// For a ui: target, why a finger at `screenPoint` would not land on the named
// widget (something else is topmost there); empty when it would, or for
// other kinds of target.
std::string LandingMismatch(std::string_view target, eng::Vec2 screenPoint);

}  // namespace sim
