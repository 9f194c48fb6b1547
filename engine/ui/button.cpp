/*
 * Decides whether a button accepts clicks, from its own state and the canvas groups around it.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace eng {

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CombinedGroups(*gameObject()).interactable;
}

}  // namespace eng
