#pragma once
#include "engine/scene/component.h"

namespace eng {

class GameObject;

// Fades and locks a whole UI subtree. Groups nest: see CombinedGroups.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stops the combination here: groups above this one have no effect below.
  bool ignoreParentGroups = false;
};

struct GroupEffect {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The enabled groups on the object and its ancestors together: alphas
// multiply, and one group that is not interactable (or does not block
// raycasts) switches that off for everything below it.
GroupEffect CombinedGroups(const GameObject& object);

}  // namespace eng
