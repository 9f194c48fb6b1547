#pragma once
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// A scrolling list: `content` moves inside the viewport (this object's rect
// unless `viewport` is set). The normalised position is 0..1 per axis:
// x 0 shows the content's left edge, y 0 its bottom edge and y 1 its top.
// An axis on which the content fits inside the view does not scroll.
class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetAxis(0, x); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetAxis(1, y); }

  // Pointer dragging, from the UI system: the content follows the pointer
  // on the enabled axes and stays within its scroll range.
  void BeginDrag(Vec2 screenPoint);
  void DragTo(Vec2 screenPoint);

 private:
  struct Extent {  // both in the viewport's local space
    UiRect view;
    UiRect content;
  };
  RectTransform* Viewport() const;
  std::optional<Extent> Measure() const;
  void SetAxis(int axis, float position);
  void MoveContent(int axis, float viewDistance);

  Vec2 dragStartPointer_{0, 0};  // in the content's parent space
  Vec2 dragStartPosition_{0, 0};
};

}  // namespace eng
