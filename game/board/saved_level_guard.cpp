#include "game/board/saved_level_guard.h"

#include <string>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/board/bolt.h"
#include "game/board/level_design.h"
#include "game/board/level_save_keys.h"
#include "game/board/nut_point.h"
#include "game/goals/goal_manager.h"
#include "game/goals/revive_manager.h"
#include "game/level/bolt_data.h"
#include "game/level/level_controller.h"

namespace cv {
namespace {

constexpr int kMostNutsOnABolt = static_cast<int>(BoltType::Five);

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }

template <class T, class F>
void ForEachLive(F&& visit) {
  eng::Engine::Current().ForEachComponent([&](eng::Component* c) {
    if (auto* t = dynamic_cast<T*>(c); t && !c->gameObject()->PendingDestroy()) visit(t);
  });
}

void DiscardBolt(int prefsId) {
  Prefs().DeleteKey(LevelSaveKeys::BoltNuts(prefsId));
  Prefs().DeleteKey(LevelSaveKeys::InitialNutsChanged(prefsId));
  for (int position = 0; position < kMostNutsOnABolt; ++position)
    Prefs().DeleteKey(LevelSaveKeys::HiddenNut(prefsId, position));
  // A discarded level opens none of its special cells.
  for (const std::string& key : {LevelSaveKeys::LockOpened(prefsId), LevelSaveKeys::AdCellOpened(prefsId),
                                 LevelSaveKeys::TargetCellOpened(prefsId), LevelSaveKeys::CoinCellOpened(prefsId)})
    Prefs().DeleteKey(key);
}

}  // namespace

void SavedLevelGuard::Claim(int levelId) {
  const std::string key = LevelSaveKeys::SavedLevelId();
  if (Prefs().HasKey(key)) {
    const int savedId = Prefs().GetInt(key, levelId);
    if (savedId == levelId) return;
    eng::Log::Warning("Saved level in progress was played on level id " + std::to_string(savedId) + ", not on " +
                      std::to_string(levelId) + ": it is discarded and the level starts afresh");
    DiscardSavedLevel();
  }
  Prefs().SetInt(key, levelId);
}

void SavedLevelGuard::ClaimForBuiltLevel() {
  const ReviveManager* revive = ReviveManager::Instance();
  if (const LevelController* level = revive ? revive->activeLevelController.get() : nullptr) Claim(level->level_id);
}

// Deleted keys read as "never saved", which is exactly a fresh level. The
// bolts and slots of the level being built name the keys that will be read.
void SavedLevelGuard::DiscardSavedLevel() {
  ForEachLive<Bolt>([](Bolt* bolt) {
    if (bolt->data) DiscardBolt(bolt->data->prefsId);
  });
  ForEachLive<NutPoint>([](NutPoint* slot) { Prefs().DeleteKey(LevelSaveKeys::SlotStack(slot->prefsId)); });
  // The rainbow counter is the one counter a level's set-up reads back.
  Prefs().DeleteKey(LevelSaveKeys::GoalCount(kRainbowGoalId));
  if (LevelDesign* design = LevelDesign::Instance()) {
    design->SetCurrentLevelDesignIndex(0);
    design->SetCurrentNutCount(0);
    // It read its position in the spawn sequence when it was created,
    // before any bolt could claim the level.
    design->currentIndex = 0;
  }
}

}  // namespace cv
