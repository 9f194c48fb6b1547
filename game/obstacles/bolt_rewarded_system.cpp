// The ad cell as far as the bolt set-up needs it; its icon, the advert and
// the opening come with the coin-and-ad-cell work.
#include "game/obstacles/bolt_rewarded_system.h"

#include "game/board/level_save_keys.h"
#include "game/obstacles/closed_cell_state.h"

namespace cv {

void BoltRewardedSystem::Set(Bolt* /*bolt*/) {}

int BoltRewardedSystem::GetLockPrefsState(int id) const {
  return ClosedCellState::Get(LevelSaveKeys::AdCellOpened(id), true);
}

void BoltRewardedSystem::SetLockPrefsOne(int id) { ClosedCellState::Set(LevelSaveKeys::AdCellOpened(id), 1); }

}  // namespace cv
