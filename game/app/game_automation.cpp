#include "game/app/game_automation.h"

namespace cv {

void DescribeGameState(nlohmann::json& /*state*/) {}

GameTargetLookup FindGameTarget(std::string_view kind, std::string_view name) {
  GameTargetLookup lookup;
  if (kind == "slot") {
    lookup.isGameKind = true;
    if (name != "left" && name != "right" && name != "center")
      lookup.problem = "slot:" + std::string(name) + " names no slot (left, right or center)";
    else
      lookup.problem = "slot: targets arrive with the board; this build has no slots";
  } else if (kind == "bolt") {
    lookup.isGameKind = true;
    lookup.problem = "bolt: targets arrive with the board; this build has no bolts";
  }
  return lookup;
}

eng::Vec2 DragPointerEnd(std::string_view /*target*/, eng::Vec2 targetPoint) { return targetPoint; }

}  // namespace cv
