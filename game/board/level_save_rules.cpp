/*
 * Answers the save conditions from the live managers. A missing manager counts as no, so without
 * one saving is off, the level is not lost and nothing is built.
 */
#include "game/board/level_save_rules.h"

#include "game/board/failure_manager.h"
#include "game/goals/revive_manager.h"
#include "game/services/remote_manager.h"

namespace cv {

bool LevelSaveRules::IsSavingOn() {
  const RemoteManager* remote = RemoteManager::Instance();
  return remote && remote->lifeSystemLikeHexa;
}

bool LevelSaveRules::IsLevelFailed() {
  const FailureManager* failure = FailureManager::Instance();
  return failure && failure->isItFailureLevel;
}

bool LevelSaveRules::IsLevelBuilt() {
  const ReviveManager* revive = ReviveManager::Instance();
  return revive && revive->IsLevelInPlay();
}

}  // namespace cv
