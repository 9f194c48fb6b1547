#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_rect.h"

namespace eng {

// The layout of a UI object, beside its Transform. The rect sits in its
// layout parent (the nearest ancestor with a RectTransform, else a root
// Canvas, else the whole screen in pixels): the anchors pick a point or span
// of the parent's rect, the pivot is placed at anchoredPosition from there,
// and sizeDelta is the size beyond the anchors' span. Scale and rotation
// (z only) come from the object's Transform (LocalScale, LocalEulerAngles),
// about the pivot; the Transform's position is not used by UI layout.
// On a root Canvas's object the rect is the canvas itself and these fields
// are ignored.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The rect in its own local space, whose origin is the pivot.
  UiRect Rect() const;
  Vec2 Size() const { return Rect().Size(); }

  // Own local space to screen pixels (origin bottom left).
  UiFrame LocalToScreen() const;
  // The layout parent's local space to screen pixels.
  UiFrame ParentToScreen() const;
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

  // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
  std::array<Vec2, 4> ScreenCorners() const;
  // The axis-aligned bounds of the corners on screen.
  UiRect ScreenRect() const;
  Vec2 ScreenCenter() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

 private:
  struct Placement {
    UiRect rect;    // in local space
    UiFrame frame;  // local space to screen
  };
  Placement Place() const;
  Placement ParentPlacement() const;
};

// An empty UI object: a GameObject with a RectTransform.
GameObject* NewUiObject(std::string name, Transform* parent = nullptr);

}  // namespace eng
