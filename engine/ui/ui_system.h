#pragma once
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace eng {

class Button;
class GameObject;
class Graphic;
class Input;
class ScrollRect;

// Delivers the pointer to the UI (press, release, clicks, list drags) right
// after input is sampled, before any Update.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  void ProcessPointer(const Input& input);

  // The topmost raycast target under the point (screen pixels), in draw
  // order (see GraphicsInDrawOrder), or null. A target counts when it is
  // active and enabled, has a RectTransform containing the point, and every
  // canvas group above it blocks raycasts. Alpha plays no part: a faded
  // group still catches the pointer until it stops blocking raycasts.
  Graphic* Raycast(Vec2 screenPoint) const;
  // Whether the pointer, where it was last sampled, is over a raycast target.
  bool IsPointerOverUi() const;

  // The UI object (one with a RectTransform) of that exact name, active ones
  // first, then inactive; the active scene before the persistent one.
  GameObject* FindByName(std::string_view name) const;

 private:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);

  Ref<Button> pressedButton_;
  Ref<ScrollRect> pressedList_;
  Vec2 pressPoint_{0, 0};
  Vec2 pointer_{0, 0};
  bool dragging_ = false;
};

}  // namespace eng
