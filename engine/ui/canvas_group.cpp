/*
 * Folds the enabled canvas groups from an object upwards into one effect; two nested alphas of 0.5
 * give 0.25.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/game_object.h"

namespace eng {

GroupEffect CombinedGroups(const GameObject& object) {
  GroupEffect effect;
  for (const Transform* t = object.transform(); t; t = t->Parent()) {
    const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    effect.alpha *= group->alpha;
    effect.interactable = effect.interactable && group->interactable;
    effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    // Tested after folding, so this group's own values still count. A disabled group was skipped
    // earlier and cannot stop the walk.
    if (group->ignoreParentGroups) break;
  }
  return effect;
}

}  // namespace eng
