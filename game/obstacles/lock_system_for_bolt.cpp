// The lock as far as the bolt set-up and the key carrier's completion need
// it; the sinking, the key's flight and the opening animation come with the
// locked-bolt work.
#include "game/obstacles/lock_system_for_bolt.h"

#include <algorithm>

#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/hexa.h"
#include "game/board/level_save_keys.h"
#include "game/board/nut.h"
#include "game/board/screw_part.h"
#include "game/level/bolt_data.h"
#include "game/obstacles/closed_cell_state.h"
#include "game/obstacles/key_model.h"

namespace cv {
namespace {

void Show(eng::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void LockSystemForBolt::Set(Bolt* bolt) { currentBolt = bolt; }

void LockSystemForBolt::Open(KeyModel* keyModel) {
  if (!currentBolt) return;
  SetLockPrefsOne(currentBolt->data->prefsId);
  std::vector<Bolt*>& playable = BoltManager::Instance()->activeBolts;
  if (std::find(playable.begin(), playable.end(), currentBolt) == playable.end()) playable.push_back(currentBolt);
  Show(keyModel, false);
  Show(currentBolt->currentHexa, true);
  Show(currentBolt->screwPart, true);
  for (Nut* nut : currentBolt->activeNuts) Show(nut, true);
  gameObject()->SetActive(false);
}

int LockSystemForBolt::GetLockPrefsState(int id) const {
  return ClosedCellState::Get(LevelSaveKeys::LockOpened(id), false);
}

void LockSystemForBolt::SetLockPrefsOne(int id) { ClosedCellState::Set(LevelSaveKeys::LockOpened(id), 1); }

void LockSystemForBolt::SetLockPrefsZero(int id) { ClosedCellState::Set(LevelSaveKeys::LockOpened(id), 0); }

}  // namespace cv
