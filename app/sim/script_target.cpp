/*
 * Turns a target's text into a screen point and tells whether a finger put there would reach the
 * named widget. ResolveTarget splits the text at its first colon, lets one resolver per kind find
 * the point, then applies a single bounds check to the result. LandingMismatch asks a separate
 * question of a point the caller passes in, since a point on the screen may still be covered. Both
 * read the current engine's scene when called, so an answer can go stale once the scene moves.
 */
#include "app/sim/script_target.h"

#include <cstdio>
#include <vector>

#include "app/sim/script_number.h"
#include "engine/app/engine.h"
#include "engine/camera/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/app/game_automation.h"

namespace sim {
namespace {

ResolvedTarget Problem(std::string text) { return {std::nullopt, std::move(text)}; }

// "1,2.5,-3" as exactly `count` numbers.
std::optional<std::vector<float>> Coordinates(std::string_view text, size_t count) {
  std::vector<float> values;
  // On the last piece `comma` is npos, so substr takes all that is left and the loop ends. "1,2"
  // gives 1 then 2; "1," still hands the empty piece after the comma to ParseNumber.
  while (true) {
    const size_t comma = text.find(',');
    const auto value = ParseNumber(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(static_cast<float>(*value));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Callers index the result without checking, so a wrong count must fail here.
  if (values.size() != count) return std::nullopt;
  return values;
}

ResolvedTarget ScreenTarget(std::string_view target, std::string_view name) {
  const auto xy = Coordinates(name, 2);
  if (!xy) return Problem(std::string(target) + " is not screen:X,Y");
  return {eng::Vec2((*xy)[0], (*xy)[1]), {}};
}

ResolvedTarget WorldTarget(std::string_view target, std::string_view name) {
  const auto xyz = Coordinates(name, 3);
  if (!xyz) return Problem(std::string(target) + " is not world:X,Y,Z");
  const eng::Camera* camera = eng::Camera::Main();
  if (!camera) return Problem(std::string(target) + " needs a main camera, and the scene has none");
  const eng::Vec3 screen = camera->WorldToScreenPoint({(*xyz)[0], (*xyz)[1], (*xyz)[2]});
  // A point behind the camera can still project to x and y within the screen, and OnScreen looks
  // at nothing else, so depth is tested here.
  if (screen.z <= 0) return Problem(std::string(target) + " is behind the main camera");
  return {eng::Vec2(screen.x, screen.y), {}};
}

eng::GameObject* UiObject(std::string_view name) { return eng::Engine::Current().Ui().FindByName(name); }

ResolvedTarget UiTarget(std::string_view target, std::string_view name) {
  const eng::GameObject* object = UiObject(name);
  if (!object) return Problem(std::string(target) + " names no UI object in the scene");
  return {object->GetComponent<eng::RectTransform>()->ScreenCenter(), {}};
}

ResolvedTarget GameTarget(std::string_view target, std::string_view kind, std::string_view name) {
  cv::GameTargetLookup lookup = cv::FindGameTarget(kind, name);
  // An unknown kind gets the list of kinds; a known kind that finds no point keeps the game's own
  // explanation.
  if (!lookup.isGameKind)
    return Problem("'" + std::string(target) + "' is not a target (ui:NAME, slot:, bolt:, world:X,Y,Z or screen:X,Y)");
  if (!lookup.screenPoint) return Problem(lookup.problem);
  return {lookup.screenPoint, {}};
}

ResolvedTarget Locate(std::string_view target) {
  const size_t colon = target.find(':');
  const std::string_view kind = target.substr(0, colon);
  // Without a colon the whole text is the kind and the name is empty. The test is needed because
  // npos + 1 wraps to 0, which would make the whole text the name as well.
  const std::string_view name = colon == std::string_view::npos ? std::string_view() : target.substr(colon + 1);
  if (kind == "screen") return ScreenTarget(target, name);
  if (kind == "world") return WorldTarget(target, name);
  if (kind == "ui") return UiTarget(target, name);
  return GameTarget(target, kind, name);
}

std::string Describe(eng::Vec2 point) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", point.x, point.y);
  return text;
}

bool OnScreen(eng::Vec2 point) {
  const eng::ScreenInfo& screen = eng::Engine::Current().Screen();
  // The edges count as on the screen: at a width of 540, x = 540 passes and 540.5 does not.
  return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(screen.width) &&
         point.y <= static_cast<float>(screen.height);
}

}  // namespace

ResolvedTarget ResolveTarget(std::string_view target) {
  ResolvedTarget resolved = Locate(target);
  // A failed lookup has no point and passes through with its own problem text.
  if (resolved.screenPoint && !OnScreen(*resolved.screenPoint)) {
    return Problem(std::string(target) + " lands off the screen, at " + Describe(*resolved.screenPoint));
  }
  return resolved;
}

std::string LandingMismatch(std::string_view target, eng::Vec2 screenPoint) {
  if (!target.starts_with("ui:")) return {};
  const std::string_view name = target.substr(3);
  const eng::GameObject* named = UiObject(name);
  // A missing widget is no mismatch; ResolveTarget is where that gets reported.
  if (!named) return {};
  const eng::Graphic* hit = eng::Engine::Current().Ui().Raycast(screenPoint);
  if (!hit) return std::string(target) + " catches no pointer there: no raycast target of the UI is under it";
  // A hit on a part of the widget (its label, its icon) is a hit on the widget.
  if (hit->transform()->IsChildOf(named->transform())) return {};
  return std::string(target) + " is covered there by " + hit->gameObject()->name + ", which takes the pointer";
}

}  // namespace sim
