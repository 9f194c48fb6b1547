#include "game/scene/goal_panel.h"

#include <string>
#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/scene/art/goal_images.h"
#include "game/scene/scene_ui.h"

namespace cv::scene {
namespace {

// Where the folded panel waits: the middle of the view, over the board.
const eng::Vec3 kPanelStart{0.0f, 3.4f, 3.3f};
constexpr int kColourCounters = 4;
// The scale the goal texts rest at: world text is sized in font units.
constexpr float kTextScale = 0.03653989f;
constexpr float kTickScale = 0.53154f;
constexpr float kEmptyFill = 0.2f;
constexpr float kArtPixelsPerUnit = art::kGoalArtPixelsPerUnit;
constexpr float Units(float artPixels) { return artPixels / kArtPixelsPerUnit; }

// World sprites draw by sorting order first, then far to near; world texts
// always draw at order 0. The backdrop, the frame and the fill go under
// everything else in that order, so the fill always shows inside the frame
// and the icon and the numbers over both.
constexpr int kBackdropOrder = -3;
constexpr int kFrameOrder = -2;
constexpr int kFillOrder = -1;

// The counter's place on the bar is (-1.21, 0.15, -0.481) (GoalNut). Its
// icon is drawn a little right of the counter's origin, so that there it
// covers the frame's round left end; the bar's line and depth follow it.
constexpr float kIconShift = 0.15f;
constexpr float kIconPixels = 92;
constexpr float kCounterSpacing = 0.75f;
constexpr float kBarY = 0.15f;
constexpr float kBarZ = -0.481f;
// The frame's outer ends: the icon on the left end and the right end
// reach equally far from the middle of the view, and stay inside a window
// as narrow as 9 by 20.
constexpr float kFrameLeft = -1.06f;
constexpr float kFrameRight = 1.45f;
constexpr float kFillInset = Units(art::kBarRimPixels + art::kBarFillGapPixels);
const eng::Vec3 kBarLeft{kFrameLeft + kFillInset, kBarY, kBarZ};
constexpr float kBarLength = kFrameRight - kFrameLeft - 2 * kFillInset;

// "current/total" reads as one: the count ends where the total begins,
// in the middle of the bar's part that the icon leaves free.
constexpr float kNumbersJoinX = 0.35f;
constexpr float kNumbersFontSize = 72;
// Colours are linear: this is the art's dark outline (#2B2F4A) on screen.
constexpr eng::Color kNumbersColour{0.024f, 0.028f, 0.067f, 1};
// The level label's entrance (GoalNut) fades it in where it starts, then
// bobs it to a height of -0.72 in its parent; its anchor puts that height
// just under the bar.
constexpr float kLabelStartY = -0.6f;
constexpr float kLabelEntranceRestY = -0.72f;
constexpr float kLabelRestY = -0.3f;
constexpr float kLabelFontSize = 48;

eng::SpriteRenderer* NewSpriteObject(const std::string& name, eng::Transform* parent, eng::Vec3 localPosition,
                                     eng::SpritePtr sprite, float alpha = 1, int sortingOrder = 0) {
  eng::GameObject* object = eng::NewGameObject(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  auto* renderer = object->AddComponent<eng::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->color.a = alpha;
  renderer->sortingOrder = sortingOrder;
  return renderer;
}

eng::Text* NewWorldText(const std::string& name, eng::Transform* parent, eng::Vec3 localPosition,
                        const std::string& value, float alpha, float fontSize = 36) {
  eng::GameObject* object = eng::NewGameObject(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  object->transform()->SetLocalScale(eng::Vec3(kTextScale));
  auto* text = object->AddComponent<eng::Text>();
  text->text = value;
  text->fontSize = fontSize;
  text->color = {1, 1, 1, alpha};
  return text;
}

// A sprite of the bar's art, `artSize` image pixels large.
eng::SpritePtr BarSprite(const std::string& imageId, eng::Vec2 artSize) {
  return NewSprite(imageId, artSize, kArtPixelsPerUnit);
}

GoalNut* BuildCounter(const std::string& name, eng::Transform* panel, int id, const eng::SpritePtr& rainbowSprite) {
  eng::GameObject* object = eng::NewGameObject(name, panel);
  auto* nut = object->AddComponent<GoalNut>();
  nut->id = id;
  nut->rainbowSprite = rainbowSprite;
  for (int colour = 0; colour < 10; ++colour)
    nut->nutSprites.push_back(NewSprite("goal_nut_" + std::to_string(colour), {kIconPixels, kIconPixels}));
  nut->spriteRenderer = NewSpriteObject(name + ".spriteRenderer", object->transform(), {kIconShift, 0, 0},
                                        NewSprite("goal_nut_0", {kIconPixels, kIconPixels}));
  nut->text = NewWorldText(name + ".text", object->transform(), {kIconShift, -0.52f, -0.02f}, "", 1, 40);
  nut->tick = NewSpriteObject(name + ".tick", object->transform(), {kIconShift + 0.3f, -0.3f, -0.01f},
                              NewSprite("goal_tick", {64, 64}))
                  ->gameObject();
  nut->tick->transform()->SetLocalScale(eng::Vec3(kTickScale));
  nut->tick->SetActive(false);
  return nut;
}

void BuildCounters(GoalManager* goals, eng::Transform* panel) {
  const eng::SpritePtr rainbow = NewSprite("goal_nut_rainbow", {kIconPixels, kIconPixels});
  goals->goalNuts.push_back(BuildCounter("GoalManager.goalNuts[0]", panel, kRainbowGoalId, rainbow));
  for (int i = 1; i <= kColourCounters - 1; ++i) {
    GoalNut* counter = BuildCounter("GoalManager.goalNuts[" + std::to_string(i) + "]", panel, i - 1, rainbow);
    counter->gameObject()->SetActive(false);
    goals->goalNuts.push_back(counter);
  }
  // Layout k holds the places of k counters side by side on the panel, their
  // icons centred on it.
  for (int count = 1; count <= kColourCounters; ++count) {
    GoalManager::GoalPosition layout;
    for (int i = 0; i < count; ++i) {
      const float iconX = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kCounterSpacing;
      layout.positionValues.push_back({iconX - kIconShift, 0.05f, -0.2f});
    }
    goals->goalPositions.push_back(layout);
  }
}

// The frame: its two round ends and between them its middle, stretched to
// meet them edge to edge.
void BuildFrame(GoalManager* goals, eng::Transform* panel) {
  const float capWidth = Units(art::kBarCapImageWidth);
  const float shadowRoom = Units(art::kBarShadowRoomPixels);
  const float capX = shadowRoom - capWidth / 2;
  const float middleLength = kFrameRight - kFrameLeft - 2 * (capWidth - shadowRoom);
  const float height = art::kBarFrameImageHeight;
  struct Piece {
    const char* part;
    float x;
    float artWidth;
  };
  for (const Piece& piece : {Piece{"left", kFrameLeft - capX, art::kBarCapImageWidth},
                             Piece{"middle", (kFrameLeft + kFrameRight) / 2, middleLength * kArtPixelsPerUnit},
                             Piece{"right", kFrameRight + capX, art::kBarCapImageWidth}}) {
    goals->barSpriteRenderers.push_back(NewSpriteObject(
        std::string("GoalManager.barSpriteRenderers.") + piece.part, panel, {piece.x, kBarY, kBarZ + 0.01f},
        BarSprite(std::string("goal_bar_frame_") + piece.part, {piece.artWidth, height}), 0, kFrameOrder));
  }
}

void BuildBar(GoalManager* goals, eng::Transform* panel) {
  BuildFrame(goals, panel);
  eng::GameObject* filled = eng::NewGameObject("GoalManager.filledParent", panel);
  filled->transform()->SetLocalPosition(kBarLeft);
  filled->transform()->SetLocalScale({kEmptyFill, 1, 1});
  goals->filledParent = filled->transform();
  // The fill hangs to the right of its parent, so scaling the parent grows it from the left.
  goals->barFilledSpriteRenderer = NewSpriteObject(
      "GoalManager.barFilledSpriteRenderer", filled->transform(), {kBarLength / 2, 0, 0},
      BarSprite("goal_bar_fill", {kBarLength * kArtPixelsPerUnit, art::kBarFillImageHeight}), 0, kFillOrder);
  goals->filledSprite = goals->barFilledSpriteRenderer->gameObject();

  const eng::Vec3 join{kNumbersJoinX, kBarY, kBarZ - 0.02f};
  goals->currentValueTxt = NewWorldText("GoalManager.currentValueTxt", panel, join, "0", 0, kNumbersFontSize);
  goals->currentValueTxt->alignment = eng::TextAlignment::MiddleRight;
  goals->totalValueTxt = NewWorldText("GoalManager.totalValueTxt", panel, join, "/0", 0, kNumbersFontSize);
  goals->totalValueTxt->alignment = eng::TextAlignment::MiddleLeft;
  for (eng::Text* number : {goals->currentValueTxt, goals->totalValueTxt})
    number->color = {kNumbersColour.r, kNumbersColour.g, kNumbersColour.b, 0};
}

void BuildLevelLabel(GoalManager* goals, eng::Transform* panel) {
  eng::GameObject* anchor = eng::NewGameObject("GoalManager.levelNumberAnchor", panel);
  anchor->transform()->SetLocalPosition({0, kLabelRestY - kLabelEntranceRestY, kBarZ});
  goals->levelNumberTxt = NewWorldText("GoalManager.levelNumberTxt", anchor->transform(),
                                       {0, kLabelStartY, 0}, "", 0, kLabelFontSize);
}

}  // namespace

GoalManager* BuildGoalPanel() {
  eng::GameObject* root = eng::NewGameObject("GoalManager");
  auto* goals = root->AddComponent<GoalManager>();
  eng::GameObject* panel = eng::NewGameObject("GoalManager.goalUiParent");
  panel->transform()->SetPosition(kPanelStart);
  panel->transform()->SetLocalScale({1, 0, 1});
  goals->goalUiParent = panel->transform();
  goals->goalUiSpriteRenderer = NewSpriteObject(
      "GoalManager.goalUiSpriteRenderer", panel->transform(), {0, 0, 0.02f},
      BarSprite("goal_panel_backdrop", {art::kBackdropImageWidth, art::kBackdropImageHeight}), 1, kBackdropOrder);
  BuildCounters(goals, panel->transform());
  BuildBar(goals, panel->transform());
  BuildLevelLabel(goals, panel->transform());
  return goals;
}

}  // namespace cv::scene
