/*
 * Scrolls by moving the content's anchoredPosition; no scroll position is stored. Measure brings
 * the content's bounds into the viewport's local space, and RangeOn turns them into a hidden
 * length and a scrolled distance, whose ratio is the normalised position. Setting a position
 * converts the needed move back through screen space into the content's parent space. BeginDrag
 * has to precede DragTo, which works from the start values it saves.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace eng {
namespace {

// How far the content can move on an axis (negative when it fits the view),
// and how far it has moved from its start.
struct AxisRange {
  float hidden;
  float scrolled;
};

AxisRange RangeOn(int axis, const UiRect& view, const UiRect& content) {
  // A view from -200 to 200 over content from -500 to 500 gives hidden 600 and scrolled 300, which
  // is position 0.5.
  return {content.Size()[axis] - view.Size()[axis], view.Min()[axis] - content.Min()[axis]};
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* set = viewport.get()) return set;
  return GetComponent<RectTransform>();
}

std::optional<ScrollRect::Extent> ScrollRect::Measure() const {
  RectTransform* view = Viewport();
  RectTransform* list = content.get();
  if (!view || !list) return std::nullopt;
  const UiFrame viewFrame = view->LocalToScreen();
  Vec2 low{0, 0}, high{0, 0};
  bool first = true;
  for (const Vec2 corner : list->ScreenCorners()) {
    const std::optional<Vec2> local = viewFrame.Unapply(corner);
    if (!local) return std::nullopt;
    // The first corner seeds the bounds; starting from 0,0 would wrongly pull that point into
    // them.
    low = first ? *local : glm::min(low, *local);
    high = first ? *local : glm::max(high, *local);
    first = false;
  }
  return Extent{view->Rect(), UiRect::FromMinMax(low, high)};
}

Vec2 ScrollRect::NormalizedPosition() const {
  const std::optional<Extent> extent = Measure();
  if (!extent) return {0, 0};
  Vec2 position{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const AxisRange range = RangeOn(axis, extent->view, extent->content);
    // Content that fits has no range to divide by, so the result is 1 if its low edge lies before
    // the view's, else 0.
    position[axis] = range.hidden > kEpsilon ? range.scrolled / range.hidden : (range.scrolled > 0 ? 1.0f : 0.0f);
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  // Each axis measures afresh, so the second call sees the content where the first left it.
  SetAxis(0, position.x);
  SetAxis(1, position.y);
}

void ScrollRect::SetAxis(int axis, float position) {
  const std::optional<Extent> extent = Measure();
  if (!extent) return;
  const AxisRange range = RangeOn(axis, extent->view, extent->content);
  if (range.hidden <= kEpsilon) return;
  // With hidden 600 and scrolled 300, position 1 gives a move of -300, since moving the content
  // back raises scrolled to 600.
  MoveContent(axis, range.scrolled - position * range.hidden);
}

// Moves the content by a distance along a viewport axis, through the
// content's parent space (where its anchored position lives).
void ScrollRect::MoveContent(int axis, float viewDistance) {
  Vec2 viewMove{0, 0};
  viewMove[axis] = viewDistance;
  const Vec2 screenMove = Viewport()->LocalToScreen().ApplyVector(viewMove);
  const UiFrame parent = content->ParentToScreen();
  // Unapply expects a point and subtracts the origin, so the origin is added first to convert a
  // pure move.
  if (const std::optional<Vec2> moved = parent.Unapply(parent.origin + screenMove)) content->anchoredPosition += *moved;
}

void ScrollRect::BeginDrag(Vec2 screenPoint) {
  if (!content) return;
  // Kept in the parent's space, which stays put while the content moves, so the drag does not
  // disturb its own measurement.
  dragStartPointer_ = content->ParentToScreen().Unapply(screenPoint).value_or(Vec2{0, 0});
  dragStartPosition_ = content->anchoredPosition;
}

void ScrollRect::DragTo(Vec2 screenPoint) {
  if (!content) return;
  const std::optional<Vec2> pointer = content->ParentToScreen().Unapply(screenPoint);
  if (!pointer) return;
  const Vec2 offset = *pointer - dragStartPointer_;
  // Offsets count from the start of the drag, not the last call, so clamping leaves no drift when
  // the pointer overshoots and returns.
  content->anchoredPosition = dragStartPosition_ + Vec2{horizontal ? offset.x : 0, vertical ? offset.y : 0};
  const std::optional<Extent> after = Measure();
  if (!after) return;
  for (int axis = 0; axis < 2; ++axis) {
    const AxisRange range = RangeOn(axis, after->view, after->content);
    if (range.hidden <= kEpsilon) {
      // Content that fits returns to its starting coordinate.
      content->anchoredPosition[axis] = dragStartPosition_[axis];
    } else {
      const float position = range.scrolled / range.hidden;
      if (position < 0 || position > 1) SetAxis(axis, std::clamp(position, 0.0f, 1.0f));
    }
  }
}

}  // namespace eng
