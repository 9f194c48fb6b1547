/*
 * Computes where a UI object's rect lies on screen. Place and ParentPlacement call each other up
 * the hierarchy until they meet a root canvas or run out of parents, and the frames are composed
 * on the way back. The public queries take the rect, the frame or both from that result. Nothing
 * is stored, so each query repeats the walk and sees the current fields.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {

Canvas* RootCanvasOn(const GameObject& object) {
  Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->IsRoot() ? canvas : nullptr;
}

}  // namespace

RectTransform::Placement RectTransform::ParentPlacement() const {
  // Ancestors with neither a RectTransform nor a root canvas are passed over, so their scale and
  // rotation have no effect on the layout.
  for (Transform* t = transform()->Parent(); t; t = t->Parent()) {
    const GameObject& above = *t->gameObject();
    if (const auto* rect = above.GetComponent<RectTransform>()) return rect->Place();
    if (const Canvas* canvas = RootCanvasOn(above)) return {canvas->Rect(), canvas->ToScreen()};
  }
  const Vec2 screen = ScreenSizeInPixels();
  // With no layout parent, one unit is one pixel and the identity frame puts the origin at the
  // bottom left.
  return {UiRect{0, 0, screen.x, screen.y}, UiFrame{}};
}

RectTransform::Placement RectTransform::Place() const {
  if (const Canvas* canvas = RootCanvasOn(*gameObject())) return {canvas->Rect(), canvas->ToScreen()};
  const Placement parent = ParentPlacement();
  // In a parent spanning x -500 to 500, anchors 0 and 1 give a span of 1000; a sizeDelta of -40
  // then leaves a width of 960.
  const Vec2 spanMin = parent.rect.Min() + parent.rect.Size() * anchorMin;
  const Vec2 spanMax = parent.rect.Min() + parent.rect.Size() * anchorMax;
  const Vec2 size = spanMax - spanMin + sizeDelta;
  const Vec2 pivotInParent = spanMin + (spanMax - spanMin) * pivot + anchoredPosition;
  const Vec3 scale = transform()->LocalScale();
  const UiFrame local = UiFrame::Placed(pivotInParent, transform()->LocalEulerAngles().z, {scale.x, scale.y});
  // The rect is shifted so that the pivot is at 0,0: width 100 with pivot 0.5 runs from -50 to 50.
  // Scale and rotation therefore act about the pivot.
  return {UiRect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, parent.frame.Then(local)};
}

UiRect RectTransform::Rect() const { return Place().rect; }
UiFrame RectTransform::LocalToScreen() const { return Place().frame; }
UiFrame RectTransform::ParentToScreen() const { return ParentPlacement().frame; }

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  return LocalToScreen().Unapply(screenPoint);
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  const Placement placed = Place();
  const Vec2 min = placed.rect.Min(), max = placed.rect.Max();
  return {placed.frame.Apply(min), placed.frame.Apply({min.x, max.y}), placed.frame.Apply(max),
          placed.frame.Apply({max.x, min.y})};
}

UiRect RectTransform::ScreenRect() const {
  const auto corners = ScreenCorners();
  Vec2 low = corners[0], high = corners[0];
  // Under rotation any corner can be the extreme one, so all four are compared.
  for (const Vec2 corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return UiRect::FromMinMax(low, high);
}

Vec2 RectTransform::ScreenCenter() const {
  const Placement placed = Place();
  return placed.frame.Apply(placed.rect.Center());
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  const Placement placed = Place();
  // Testing in local space keeps the answer exact for a rotated rect. A rect flattened by a zero
  // scale has no inverse and contains no point.
  const std::optional<Vec2> local = placed.frame.Unapply(screenPoint);
  return local && placed.rect.Contains(*local);
}

GameObject* NewUiObject(std::string name, Transform* parent) {
  GameObject* object = NewGameObject(std::move(name), parent);
  object->AddComponent<RectTransform>();
  return object;
}

}  // namespace eng
