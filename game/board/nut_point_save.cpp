// NutPoint: the stack offered in the slot, saved with the level in progress.
#include "game/board/failure_manager.h"
#include "game/board/level_save_keys.h"
#include "game/board/level_save_rules.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/core/int_array_pref.h"

namespace cv {
namespace {

// The stack on offer for this slot: the one standing in it, or one sent to
// it that has not arrived yet (it already counts among the stacks on offer,
// so saving the slot empty would restore fewer stacks than were counted).
const NutControl* StackOfferedIn(const NutPoint& slot) {
  if (slot.activeNutControl) return slot.activeNutControl;
  if (const FailureManager* failure = FailureManager::Instance())
    for (const NutControl* stack : failure->nutControls)
      if (stack && stack->currentNutPoint == &slot) return stack;
  return nullptr;
}

}  // namespace

void NutPoint::AddDatas(const std::vector<Nut*>& nuts) {
  std::vector<int32_t> ids;
  ids.reserve(nuts.size());
  for (const Nut* nut : nuts) ids.push_back(nut->id);
  IntArrayPref::Set(LevelSaveKeys::SlotStack(prefsId), ids);
}

std::vector<int> NutPoint::GetDatas() const { return IntArrayPref::Get(LevelSaveKeys::SlotStack(prefsId)); }

void NutPoint::SaveLevelSystem() {
  if (LevelSaveRules::IsLevelFailed()) return;
  const NutControl* stack = StackOfferedIn(*this);
  AddDatas(stack && stack->nuts ? stack->nuts->listOfAllNuts : std::vector<Nut*>{});
}

void NutPoint::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && LevelSaveRules::IsSavingOn() && LevelSaveRules::IsLevelBuilt()) SaveLevelSystem();
}

}  // namespace cv
