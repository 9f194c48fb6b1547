// Bolt: saving its nuts, restoring them when the level is built again, and
// clearing the saved state.
#include <string>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/bolt_prefs.h"
#include "game/board/level_save_keys.h"
#include "game/board/level_save_rules.h"
#include "game/board/nut.h"
#include "game/board/nut_pool_manager.h"
#include "game/board/saved_level_guard.h"
#include "game/board/shaft_places.h"
#include "game/board/timing_table.h"
#include "game/board/unknown_prefs_control.h"
#include "game/level/bolt_data.h"

namespace cv {
namespace {

// The hidden flags are written as nuts are hidden and revealed; a hidden nut
// that leaves its place still hidden (a booster empties or swaps bolts)
// would leave its flag behind. The save makes the flags of every place match
// the nuts it stores, writing only the flags that disagree.
void MatchHiddenFlags(const Bolt& bolt) {
  eng::Prefs& prefs = eng::Engine::Current().GetPrefs();
  const int prefsId = bolt.data->prefsId;
  for (int position = 0; position < bolt.maxCount; ++position) {
    const Nut* nut = position < static_cast<int>(bolt.activeNuts.size()) ? bolt.activeNuts[position] : nullptr;
    const bool hidden = nut && nut->unknownNut;
    const std::string key = LevelSaveKeys::HiddenNut(prefsId, position);
    if ((prefs.GetInt(key, 0) == 1) == hidden) continue;
    if (hidden && nut->unknownPrefsControl)
      nut->unknownPrefsControl->SetUnknownPrefsOne(prefsId, position);
    else
      prefs.SetInt(key, hidden ? 1 : 0);
  }
}

}  // namespace

void Bolt::PrefsControl() {
  SavedLevelGuard::ClaimForBuiltLevel();
  std::vector<int> saved = boltPrefs->GetDatas(this);
  if (saved.empty()) {
    // Emptied in play: it stays empty. Otherwise it starts as the level file says.
    if (LevelSaveRules::IsSavingOn() && boltPrefs->GetInitialNutControl(data->prefsId)) return;
    InitialNutControl();
    return;
  }
  if (static_cast<int>(saved.size()) > maxCount) {
    eng::Log::Warning("Bolt " + std::to_string(data->prefsId) + ": " + std::to_string(saved.size()) +
                      " saved nuts for a capacity of " + std::to_string(maxCount) + "; restoring the lowest " +
                      std::to_string(maxCount));
    saved.resize(maxCount);
  }
  for (size_t i = 0; i < saved.size(); ++i) {
    Nut* nut = NutPoolManager::Instance()->GetNut();
    nut->id = saved[i];
    nut->ChangeMat();
    boltId = nut->id;
    PlaceRestoredNut(nut);
    nut->UnknownControl(data->prefsId, static_cast<int>(i));
    nut->gameObject()->SetActive(true);
  }
}

void Bolt::PlaceRestoredNut(Nut* nut) {
  nut->activeBolt = this;
  nut->transform()->SetParent(transform());
  const int below = static_cast<int>(activeNuts.size());
  AddNut(nut, true, false, false);
  nut->targetYValue = PlaceHeight(below);
  nut->indexDuration = PlaceRow(below, maxCount);
  nut->rotationValue = nut->oldRotation =
      TimingEntry(BoltManager::Instance()->rotationValueList, nut->indexDuration, "rotationValueList");
  nut->transform()->SetLocalPosition({0, nut->targetYValue, 0});
  eng::Vec3 euler = nut->transform()->EulerAngles();
  euler.y += nut->rotationValue;
  nut->transform()->SetEulerAngles(euler);
}

void Bolt::SaveLevel() {
  if (LevelSaveRules::IsLevelFailed()) return;
  boltPrefs->AddDatas(activeNuts, this);
  MatchHiddenFlags(*this);
  // A failed level's clearing zeroes the flag; after a revive the bolt plays
  // on changed, and an emptied bolt must not come back with its level nuts.
  if (isItinitialNutGreaterThanZero && !isItInitialNutControl) boltPrefs->SetInitialNutControlSetOne(data->prefsId);
}

void Bolt::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && LevelSaveRules::IsSavingOn()) SaveLevel();
}

void Bolt::SetClearBoltPrefs() {
  boltPrefs->SetZero(this);
  boltPrefs->SetInitialNutControlZero(data->prefsId);
  // Locks and target cells close again; ad and coin cells stay open, since
  // the player paid for them.
  eng::Prefs& prefs = eng::Engine::Current().GetPrefs();
  prefs.SetInt(LevelSaveKeys::LockOpened(data->prefsId), 0);
  prefs.SetInt(LevelSaveKeys::TargetCellOpened(data->prefsId), 0);
}

}  // namespace cv
