/*
 * Answers the automation interface about the running game. DescribeGameState gathers the managers'
 * fields into one JSON object, and FindGameTarget turns a slot or bolt name into a screen point or
 * a message saying why it could not. DragPointerEnd corrects a drag's end point for the stack
 * being held, so it is useful only after the pick-up. The managers are fetched through their
 * singletons at each call and may be null, so each answer has a fallback.
 */
#include "game/app/game_automation.h"

#include <charconv>

#include "engine/app/engine.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/app/board_state.h"
#include "game/app/economy_state.h"
#include "game/board/bolt.h"
#include "game/board/failure_manager.h"
#include "game/board/hexa.h"
#include "game/board/nut_control.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/board/touch_handler.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/level/bolt_data.h"
#include "game/level/level_controller.h"
#include "game/level/level_manager.h"
#include "game/screens/open_screens.h"
#include "game/screens/user_interface.h"
#include "game/services/publisher/analytics_record_json.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher_services.h"

namespace cv {
namespace {

// The stored counts of the three boosters, by the booster's name.
constexpr struct {
  const char* name;
  const char* countKey;
} kBoosterCounts[] = {{"remove", "CleanBoltCount"}, {"swap", "SwapCount"}, {"shuffle", "ShuffleCount"}};

nlohmann::json GoalAsJson() {
  const GoalManager* goals = GoalManager::Instance();
  // No goal manager or no active goal nut gives JSON null rather than zero counts.
  if (!goals || !goals->activeRainbowNut) return nullptr;
  return {{"remaining", goals->activeRainbowNut->currentGoalCount}, {"total", goals->rainbowTotal}};
}

nlohmann::json BoostersAsJson() {
  const eng::Prefs& prefs = eng::Engine::Current().GetPrefs();
  nlohmann::json counts = nlohmann::json::object();
  // A count that was never stored reads as 0, so all three boosters are present in the result.
  for (const auto& booster : kBoosterCounts) counts[booster.name] = prefs.GetInt(booster.countKey, 0);
  return counts;
}

// Every analytics call of this run, as the local stand-in kept them.
nlohmann::json EventsAsJson() {
  const auto client = std::dynamic_pointer_cast<JsonlAnalyticsClient>(PublisherServices::Current().analytics);
  // The records exist only on the JSONL client; with another client, or none, the cast gives null
  // and the list is empty.
  return client ? AnalyticsRecordsJson(client->Records()) : nlohmann::json::array();
}

// Found and Problem both set isGameKind, so the caller can tell a failed lookup of a known kind
// from a kind the game does not resolve.
GameTargetLookup Found(eng::Vec2 point) {
  GameTargetLookup lookup;
  lookup.isGameKind = true;
  lookup.screenPoint = point;
  return lookup;
}

GameTargetLookup Problem(std::string problem) {
  GameTargetLookup lookup;
  lookup.isGameKind = true;
  lookup.problem = std::move(problem);
  return lookup;
}

// Where a collider's shape sits: the middle of its world bounds.
eng::Vec3 ColliderCentre(const eng::Collider& collider) {
  const eng::WorldBox box = eng::BoundsOf(collider.WorldShape());
  return (box.min + box.max) * 0.5f;
}

GameTargetLookup OnScreen(std::string_view target, eng::Vec3 world) {
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return Problem(std::string(target) + " needs a main camera, and the scene has none");
  const eng::Vec3 screen = camera->WorldToScreenPoint(world);
  // A point on or behind the camera's plane has no usable screen position, so z is checked before
  // x and y are trusted.
  if (screen.z <= 0) return Problem(std::string(target) + " is behind the main camera");
  return Found({screen.x, screen.y});
}

GameTargetLookup SlotTarget(std::string_view name) {
  const std::string target = "slot:" + std::string(name);
  // The name is checked before the lookup because FindSlot returns null both for a wrong name and
  // for a missing spawner, and the two need different messages.
  if (name != "left" && name != "right" && name != "center")
    return Problem(target + " names no slot (left, right or center)");
  const NutPoint* slot = FindSlot(name);
  if (!slot) return Problem(target + ": the scene has no spawn slots");
  // The pick-up ray looks for the slot's collider, so aim at it.
  return OnScreen(target, slot->collider ? ColliderCentre(*slot->collider) : slot->transform()->Position());
}

std::string KnownBoltIds() {
  std::string ids;
  for (const Bolt* bolt : LevelBolts()) {
    if (!bolt->data) continue;
    // The separator goes before every id but the first, so bolts 1 and 4 read "1, 4".
    ids += (ids.empty() ? "" : ", ") + std::to_string(bolt->data->prefsId);
  }
  return ids.empty() ? "the scene has no bolts" : "its bolts: " + ids;
}

std::optional<int> ParseBoltId(std::string_view name) {
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be used up: "12" gives 12, while "12a", "+3", an empty name and a number
  // too large for int give nothing.
  if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  return id;
}

GameTargetLookup BoltTarget(std::string_view name) {
  const std::string target = "bolt:" + std::string(name);
  const auto id = ParseBoltId(name);
  if (!id) return Problem(target + ": the bolt is named by its save id, a whole number");
  const Bolt* bolt = FindBolt(*id);
  if (!bolt) return Problem(target + " names no bolt of the level (" + KnownBoltIds() + ")");
  if (!bolt->currentHexa) return Problem(target + ": the bolt has no cell");
  // Aims at the cell's own position, where a stack is dropped, not at the bolt's nuts.
  return OnScreen(target, bolt->currentHexa->transform()->Position());
}

// The stack follows the pointer at a fixed offset, lifted nuts and all; its
// trigger is what meets the cells.
std::optional<eng::Vec2> PointerPuttingStackOver(eng::Vec3 cellCentre) {
  const TouchHandler* touch = TouchHandler::Instance();
  const eng::Camera* camera = eng::Camera::Main();
  if (!touch || !camera || !touch->currentNutControl) return std::nullopt;
  const NutControl* stack = touch->currentNutControl;
  if (!stack->nuts || !stack->nuts->collider) return std::nullopt;
  const eng::Vec3 stackNow = stack->transform()->Position();
  // The trigger may sit off the stack's origin, and it is the trigger that must land on the cell.
  // With the trigger 0.2 along x and 1 along z from the stack, a cell at x 2, z 3 needs the stack
  // at x 1.8, z 2.
  const eng::Vec3 triggerFromStack = ColliderCentre(*stack->nuts->collider) - stackNow;
  // The drag moves the stack over the ground only: its height stays.
  const eng::Vec3 stackThen{cellCentre.x - triggerFromStack.x, stackNow.y, cellCentre.z - triggerFromStack.z};
  // The offset was taken at the stack's own depth, so the pointer's world
  // point lies on the depth plane the stack will be on.
  const eng::Vec3 screen = camera->WorldToScreenPoint(stackThen - touch->offset);
  if (screen.z <= 0) return std::nullopt;
  return eng::Vec2{screen.x, screen.y};
}

}  // namespace

void DescribeGameState(nlohmann::json& state) {
  const TouchHandler* touch = TouchHandler::Instance();
  const FailureManager* failure = FailureManager::Instance();
  const UserInterface* screens = UserInterface::Instance();
  const LevelController* level = LevelController::instance();
  // A missing level number reads as 0.
  state["level"] = eng::Engine::Current().GetPrefs().GetInt(kLevelNumberKey, 0);
  state["levelId"] = level ? nlohmann::json(level->level_id) : nlohmann::json(nullptr);
  // Without a touch handler this is false, as are failed and completed below without their
  // managers.
  state["touchFree"] = touch && touch->touchFree;
  state["goal"] = GoalAsJson();
  state["bolts"] = BoltsAsJson();
  state["slots"] = SlotsAsJson();
  state["boosters"] = BoostersAsJson();
  state["failed"] = failure && failure->isItFailureLevel;
  state["completed"] = screens && screens->isCompleted;
  state["screens"] = OpenScreens::Names();
  state["events"] = EventsAsJson();
  DescribeEconomy(state);
}

GameTargetLookup FindGameTarget(std::string_view kind, std::string_view name) {
  if (kind == "slot") return SlotTarget(name);
  if (kind == "bolt") return BoltTarget(name);
  // The default lookup leaves isGameKind false, which tells the caller the kind is not one of the
  // game's.
  return {};
}

eng::Vec2 DragPointerEnd(std::string_view target, eng::Vec2 targetPoint) {
  // A slot or other target needs no correction. The given point is also the answer when the id
  // does not parse, the bolt or its cell is missing, or no stack is held.
  if (!target.starts_with("bolt:")) return targetPoint;
  // Drops the five characters of "bolt:".
  const auto id = ParseBoltId(target.substr(5));
  const Bolt* bolt = id ? FindBolt(*id) : nullptr;
  if (!bolt || !bolt->currentHexa) return targetPoint;
  return PointerPuttingStackOver(bolt->currentHexa->transform()->Position()).value_or(targetPoint);
}

}  // namespace cv
