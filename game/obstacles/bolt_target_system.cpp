// The target cell as far as the bolt set-up, the goal bar and the clearing
// of a level need it; the target count and the opening come with the
// target-cell work, so until then a target cell stays closed.
#include "game/obstacles/bolt_target_system.h"

#include "game/board/level_save_keys.h"
#include "game/obstacles/closed_cell_state.h"

namespace cv {

void BoltTargetSystem::Set(Bolt* /*bolt*/) {}

void BoltTargetSystem::TargetControl(int /*currentCount*/) {}

int BoltTargetSystem::GetLockPrefsState(int id) const {
  return ClosedCellState::Get(LevelSaveKeys::TargetCellOpened(id), true);
}

void BoltTargetSystem::SetLockPrefsOne(int id) { ClosedCellState::Set(LevelSaveKeys::TargetCellOpened(id), 1); }

void BoltTargetSystem::SetLockPrefsZero(int id) { ClosedCellState::Set(LevelSaveKeys::TargetCellOpened(id), 0); }

}  // namespace cv
