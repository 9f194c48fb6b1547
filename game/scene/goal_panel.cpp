#include "game/scene/goal_panel.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/scene/scene_ui.h"

namespace cv::scene {
namespace {

// Where the folded panel waits: the middle of the view, over the board.
const eng::Vec3 kPanelStart{0.0f, 3.4f, 3.3f};
constexpr int kColourCounters = 4;
// The scale the goal texts rest at: world text is sized in font units.
constexpr float kTextScale = 0.03653989f;
constexpr float kTickScale = 0.53154f;
const eng::Vec3 kBarLeft{-1.0f, 0.15f, -0.481f};
constexpr float kBarLength = 2.6f;
constexpr float kEmptyFill = 0.2f;

eng::SpriteRenderer* NewSpriteObject(const std::string& name, eng::Transform* parent, eng::Vec3 localPosition,
                                     const std::string& imageId, eng::Vec2 pixelSize, float alpha = 1) {
  eng::GameObject* object = eng::NewGameObject(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  auto* sprite = object->AddComponent<eng::SpriteRenderer>();
  sprite->sprite = NewSprite(imageId, pixelSize);
  sprite->color.a = alpha;
  return sprite;
}

eng::Text* NewWorldText(const std::string& name, eng::Transform* parent, eng::Vec3 localPosition,
                        const std::string& value, float alpha) {
  eng::GameObject* object = eng::NewGameObject(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  object->transform()->SetLocalScale(eng::Vec3(kTextScale));
  auto* text = object->AddComponent<eng::Text>();
  text->text = value;
  text->fontSize = 36;
  text->color = {1, 1, 1, alpha};
  return text;
}

GoalNut* BuildCounter(const std::string& name, eng::Transform* panel, int id, const eng::SpritePtr& rainbowSprite) {
  eng::GameObject* object = eng::NewGameObject(name, panel);
  auto* nut = object->AddComponent<GoalNut>();
  nut->id = id;
  nut->rainbowSprite = rainbowSprite;
  for (int colour = 0; colour < 10; ++colour) nut->nutSprites.push_back(NewSprite("goal_nut_" + std::to_string(colour)));
  nut->spriteRenderer = NewSpriteObject(name + ".spriteRenderer", object->transform(), {0, 0, 0}, "goal_nut_0", {96, 96});
  nut->text = NewWorldText(name + ".text", object->transform(), {0, -0.45f, 0}, "", 1);
  nut->tick = NewSpriteObject(name + ".tick", object->transform(), {0.3f, -0.3f, -0.01f}, "goal_tick", {64, 64})
                  ->gameObject();
  nut->tick->transform()->SetLocalScale(eng::Vec3(kTickScale));
  nut->tick->SetActive(false);
  return nut;
}

void BuildCounters(GoalManager* goals, eng::Transform* panel) {
  const eng::SpritePtr rainbow = NewSprite("goal_nut_rainbow", {96, 96});
  goals->goalNuts.push_back(BuildCounter("GoalManager.goalNuts[0]", panel, kRainbowGoalId, rainbow));
  for (int i = 1; i <= kColourCounters - 1; ++i) {
    GoalNut* counter = BuildCounter("GoalManager.goalNuts[" + std::to_string(i) + "]", panel, i - 1, rainbow);
    counter->gameObject()->SetActive(false);
    goals->goalNuts.push_back(counter);
  }
  // Layout k holds the places of k counters side by side on the panel.
  for (int count = 1; count <= kColourCounters; ++count) {
    GoalManager::GoalPosition layout;
    for (int i = 0; i < count; ++i)
      layout.positionValues.push_back({(static_cast<float>(i) - (count - 1) * 0.5f) * 0.9f, 0.05f, -0.2f});
    goals->goalPositions.push_back(layout);
  }
}

void BuildBar(GoalManager* goals, eng::Transform* panel) {
  for (const char* part : {"left", "middle", "right"}) {
    const float x = std::string(part) == "left" ? 0.0f : std::string(part) == "middle" ? kBarLength / 2 : kBarLength;
    goals->barSpriteRenderers.push_back(NewSpriteObject(std::string("GoalManager.barSpriteRenderers.") + part, panel,
                                                        kBarLeft + eng::Vec3(x, 0, 0.01f),
                                                        std::string("goal_bar_frame_") + part, {64, 64}, 0));
  }
  eng::GameObject* filled = eng::NewGameObject("GoalManager.filledParent", panel);
  filled->transform()->SetLocalPosition(kBarLeft);
  filled->transform()->SetLocalScale({kEmptyFill, 1, 1});
  goals->filledParent = filled->transform();
  // The fill hangs to the right of its parent, so scaling the parent grows it from the left.
  goals->barFilledSpriteRenderer = NewSpriteObject("GoalManager.barFilledSpriteRenderer", filled->transform(),
                                                   {kBarLength / 2, 0, 0}, "goal_bar_fill", {260, 32}, 0);
  goals->filledSprite = goals->barFilledSpriteRenderer->gameObject();
  goals->currentValueTxt = NewWorldText("GoalManager.currentValueTxt", panel, kBarLeft + eng::Vec3(1.1f, 0, -0.02f), "0", 0);
  goals->totalValueTxt = NewWorldText("GoalManager.totalValueTxt", panel, kBarLeft + eng::Vec3(1.6f, 0, -0.02f), "/0", 0);
  goals->levelNumberTxt = NewWorldText("GoalManager.levelNumberTxt", panel, {0, -0.6f, -0.481f}, "", 0);
}

}  // namespace

GoalManager* BuildGoalPanel() {
  eng::GameObject* root = eng::NewGameObject("GoalManager");
  auto* goals = root->AddComponent<GoalManager>();
  eng::GameObject* panel = eng::NewGameObject("GoalManager.goalUiParent");
  panel->transform()->SetPosition(kPanelStart);
  panel->transform()->SetLocalScale({1, 0, 1});
  goals->goalUiParent = panel->transform();
  goals->goalUiSpriteRenderer =
      NewSpriteObject("GoalManager.goalUiSpriteRenderer", panel->transform(), {0, 0, 0.02f}, "goal_panel_backdrop",
                      {420, 160});
  BuildCounters(goals, panel->transform());
  BuildBar(goals, panel->transform());
  return goals;
}

}  // namespace cv::scene
