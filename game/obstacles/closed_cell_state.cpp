#include "game/obstacles/closed_cell_state.h"

#include "engine/app/engine.h"
#include "engine/prefs/prefs.h"
#include "game/core/level_pref_key.h"
#include "game/services/remote_manager.h"

namespace cv {

int ClosedCellState::Get(int saveId, std::string_view word, bool onlyWhileSaving) {
  if (onlyWhileSaving) {
    const RemoteManager* remote = RemoteManager::Instance();
    if (!remote || !remote->lifeSystemLikeHexa) return 0;
  }
  return eng::Engine::Current().GetPrefs().GetInt(LevelPrefKey::ForSaveId(saveId, word), 0);
}

void ClosedCellState::Set(int saveId, std::string_view word, int value) {
  eng::Engine::Current().GetPrefs().SetInt(LevelPrefKey::ForSaveId(saveId, word), value);
}

}  // namespace cv
