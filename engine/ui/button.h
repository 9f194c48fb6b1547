#pragma once
#include "engine/scene/component.h"
#include "engine/ui/ui_event.h"

namespace eng {

// Clicked when the pointer is pressed and released over it (over a raycast
// target on its object or below it), both while it is interactable. The
// click is delivered by the UI system right after input is sampled.
class Button : public Component {
 public:
  bool interactable = true;
  UiEvent onClick;

  // Its own flag, active and enabled, and allowed by every canvas group above.
  bool IsInteractable() const;
};

}  // namespace eng
