// The ad cell as far as the bolt set-up needs it; its icon, the advert and
// the opening come with the coin-and-ad-cell work.
#include "game/obstacles/bolt_rewarded_system.h"

#include "game/obstacles/closed_cell_state.h"

namespace cv {
namespace {
constexpr const char* kOpenedWord = "rwPrefsBolt";
}

void BoltRewardedSystem::Set(Bolt* /*bolt*/) {}

int BoltRewardedSystem::GetLockPrefsState(int id) const { return ClosedCellState::Get(id, kOpenedWord, true); }

void BoltRewardedSystem::SetLockPrefsOne(int id) { ClosedCellState::Set(id, kOpenedWord, 1); }

}  // namespace cv
