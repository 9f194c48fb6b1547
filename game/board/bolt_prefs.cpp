/*
 * Stores a bolt's nut colours, bottom nut first, and its changed flag in the preferences, both
 * keyed by prefsId. Bolt::PrefsControl needs the two together: with no saved nuts, the flag tells
 * a bolt emptied in play from one still to get its level nuts.
 */
#include "game/board/bolt_prefs.h"

#include "engine/app/engine.h"
#include "engine/prefs/prefs.h"
#include "game/board/bolt.h"
#include "game/board/level_save_keys.h"
#include "game/board/nut.h"
#include "game/core/int_array_pref.h"
#include "game/level/bolt_data.h"

namespace cv {
namespace {

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }

}  // namespace

void BoltPrefs::AddDatas(const std::vector<Nut*>& nuts, Bolt* bolt) {
  std::vector<int32_t> ids;
  ids.reserve(nuts.size());
  // A joker nut that took a neighbour's colour is saved with that colour.
  for (const Nut* nut : nuts) ids.push_back(nut->id);
  IntArrayPref::Set(LevelSaveKeys::BoltNuts(bolt->data->prefsId), ids);
}

std::vector<int> BoltPrefs::GetDatas(Bolt* bolt) const {
  return IntArrayPref::Get(LevelSaveKeys::BoltNuts(bolt->data->prefsId));
}

// Leaves the changed flag alone; Bolt::SetClearBoltPrefs resets it separately.
void BoltPrefs::SetZero(Bolt* bolt) { IntArrayPref::Set(LevelSaveKeys::BoltNuts(bolt->data->prefsId), {}); }

void BoltPrefs::SetInitialNutControlSetOne(int id) { Prefs().SetInt(LevelSaveKeys::InitialNutsChanged(id), 1); }

void BoltPrefs::SetInitialNutControlZero(int id) { Prefs().SetInt(LevelSaveKeys::InitialNutsChanged(id), 0); }

bool BoltPrefs::GetInitialNutControl(int id) const {
  return Prefs().GetInt(LevelSaveKeys::InitialNutsChanged(id), 0) == 1;
}

}  // namespace cv
