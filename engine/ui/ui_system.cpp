#include "engine/ui/ui_system.h"

#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_draw_order.h"

namespace eng {
namespace {

// A press that travels this far (screen pixels) drags a list instead of clicking.
constexpr float kDragThresholdPixels = 10;

bool IsHitBy(const Graphic& graphic, Vec2 screenPoint) {
  if (!graphic.raycastTarget) return false;
  const RectTransform* rect = graphic.rectTransform();
  return rect && CombinedGroups(*graphic.gameObject()).blocksRaycasts && rect->ContainsScreenPoint(screenPoint);
}

// The nearest active component of type T at or above the hit object: the
// one that handles the pointer there.
template <class T>
T* HandlerAbove(Graphic* hit) {
  if (!hit) return nullptr;
  for (Transform* t = hit->transform(); t; t = t->Parent())
    for (T* handler : t->gameObject()->GetComponents<T>())
      if (handler->IsActiveAndEnabled()) return handler;
  return nullptr;
}

GameObject* FirstNamed(std::string_view name, bool wantActive) {
  Engine& engine = Engine::Current();
  for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
    for (const auto& object : scene->Objects())
      if (object && object->name == name && object->ActiveInHierarchy() == wantActive && !object->PendingDestroy() &&
          object->GetComponent<RectTransform>())
        return object.get();
  return nullptr;
}

}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

void UiSystem::ProcessPointer(const Input& input) {
  pointer_ = input.PointerPosition();
  // A release and a new press between two frames arrive together; the
  // pointer still being held says the press came last.
  if (input.PointerDown() && input.PointerUp() && input.PointerHeld()) {
    Release(pointer_);
    Press(pointer_);
    return;
  }
  if (input.PointerDown()) Press(pointer_);
  if (input.PointerHeld()) Move(pointer_);
  if (input.PointerUp()) Release(pointer_);
}

void UiSystem::Press(Vec2 point) {
  Graphic* hit = Raycast(point);
  Button* button = HandlerAbove<Button>(hit);
  pressedButton_ = button && button->IsInteractable() ? button : nullptr;
  pressedList_ = HandlerAbove<ScrollRect>(hit);
  if (pressedList_) pressedList_->BeginDrag(point);
  pressPoint_ = point;
  dragging_ = false;
}

void UiSystem::Move(Vec2 point) {
  if (!pressedList_) return;
  if (!dragging_ && glm::distance(point, pressPoint_) < kDragThresholdPixels) return;
  dragging_ = true;
  pressedButton_.reset();  // a drag is not a click
  pressedList_->DragTo(point);
}

void UiSystem::Release(Vec2 point) {
  Button* pressed = pressedButton_.get();
  pressedButton_.reset();
  pressedList_.reset();
  dragging_ = false;
  if (pressed && HandlerAbove<Button>(Raycast(point)) == pressed && pressed->IsInteractable())
    pressed->onClick.Invoke();
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) const {
  const std::vector<Graphic*> graphics = GraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
    if (IsHitBy(**it, screenPoint)) return *it;
  return nullptr;
}

bool UiSystem::IsPointerOverUi() const { return Raycast(pointer_) != nullptr; }

GameObject* UiSystem::FindByName(std::string_view name) const {
  if (GameObject* active = FirstNamed(name, true)) return active;
  return FirstNamed(name, false);
}

}  // namespace eng
