// The coin cell as far as the bolt set-up needs it; its price, the purchase
// and the opening come with the coin-and-ad-cell work.
#include "game/obstacles/bolt_coin_system.h"

#include "game/board/level_save_keys.h"
#include "game/obstacles/closed_cell_state.h"

namespace cv {

void BoltCoinSystem::Set(Bolt* /*bolt*/) {}

int BoltCoinSystem::GetLockPrefsState(int id) const {
  return ClosedCellState::Get(LevelSaveKeys::CoinCellOpened(id), true);
}

void BoltCoinSystem::SetLockPrefsOne(int id) { ClosedCellState::Set(LevelSaveKeys::CoinCellOpened(id), 1); }

}  // namespace cv
