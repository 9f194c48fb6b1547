#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace cv {

// What the automation interface (the sim's `state` and targets) asks of the
// game. The board and the economy fill these in as they arrive.

// Adds the game's fields (level, coins, bolts, slots, ...) to a state object.
// Every field added here counts towards the state's hash except `screens`
// and `events`.
void DescribeGameState(nlohmann::json& state);

struct GameTargetLookup {
  bool isGameKind = false;  // the kind is one the game resolves (slot, bolt)
  std::optional<eng::Vec2> screenPoint;
  std::string problem;  // why nothing was found, for the script's author
};
// Resolves a `kind:name` target of the game's own kinds to a screen point.
GameTargetLookup FindGameTarget(std::string_view kind, std::string_view name);

// Where the pointer must end a drag so that what it carries arrives over
// `target` (whose own screen point is `targetPoint`); asked once the drag
// has picked its object up.
eng::Vec2 DragPointerEnd(std::string_view target, eng::Vec2 targetPoint);

}  // namespace cv
