/*
 * Turns the live board into JSON and finds its bolts and slots for callers. Bolts are gathered by
 * walking the engine's components on every call, so nothing is cached and a returned pointer lasts
 * only as long as its scene object. A bolt's state word is worked out from three places: the
 * manager's playable list, the flags in its level record and the collider of its cell. Slots come
 * from the spawner singleton, and without it each slot is reported as null.
 */
#include "game/app/board_state.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/hexa.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/level/bolt_data.h"

namespace cv {
namespace {

bool IsPlayable(const Bolt& bolt) {
  const BoltManager* manager = BoltManager::Instance();
  // Without a manager there is no playable list, so no bolt counts as playable.
  if (!manager) return false;
  return std::find(manager->activeBolts.begin(), manager->activeBolts.end(), &bolt) != manager->activeBolts.end();
}

// A closed cell is out of the playable list and still carries the flag of
// its kind (an opened one clears it, or is listed again).
const char* ClosedKind(const BoltData& data) {
  // The first flag set wins: a cell marked both locked and coin reports "locked".
  if (data.boltLockSystem.enableLock) return "locked";
  if (data.boltRwSystem.enableRw) return "ad";
  if (data.boltCoinSystemControl.enableCoinBolt) return "coin";
  if (data.boltTargetSystemControl.enableTarget) return "target";
  return nullptr;
}

// A greyed tutorial bolt stays playable but its cell stops taking stacks.
bool IsGreyedForTutorial(const Bolt& bolt) {
  const Hexa* cell = bolt.currentHexa;
  // Closing a cell deactivates its object, so a disabled collider means greyed only while the cell
  // is still active.
  return cell && cell->collider && cell->gameObject()->ActiveInHierarchy() && !cell->collider->Enabled();
}

const char* StateName(const Bolt& bolt) {
  // The closed kinds are asked only of a bolt off the playable list; one without a record or a
  // flag falls through to the tutorial check.
  if (!IsPlayable(bolt) && bolt.data)
    if (const char* kind = ClosedKind(*bolt.data)) return kind;
  return IsGreyedForTutorial(bolt) ? "tutorial" : "playable";
}

nlohmann::json BoltAsJson(const Bolt& bolt) {
  nlohmann::json nuts = nlohmann::json::array();
  nlohmann::json hidden = nlohmann::json::array();
  for (size_t i = 0; i < bolt.activeNuts.size(); ++i) {
    const Nut* nut = bolt.activeNuts[i];
    if (!nut) continue;
    nuts.push_back(nut->id);
    // Records the position in activeNuts, not the colour: ids 3, 5, 5 with the bottom nut hidden
    // give nuts [3, 5, 5] and hidden [0].
    if (nut->unknownNut) hidden.push_back(i);
  }
  return {{"prefsId", bolt.data ? bolt.data->prefsId : -1},
          {"maxCount", bolt.maxCount},
          {"nuts", nuts},
          {"hidden", hidden},
          {"busy", bolt.isItContinuous},
          {"state", StateName(bolt)}};
}

nlohmann::json StackAsJson(const NutPoint* slot) {
  // Becomes JSON null, which keeps a slot without a stack apart from a stack whose list is empty.
  if (!slot || !slot->activeNutControl || !slot->activeNutControl->nuts) return nullptr;
  nlohmann::json ids = nlohmann::json::array();
  for (const Nut* nut : slot->activeNutControl->nuts->listOfAllNuts)
    if (nut) ids.push_back(nut->id);
  return ids;
}

}  // namespace

std::vector<Bolt*> LevelBolts() {
  std::vector<Bolt*> bolts;
  eng::Engine::Current().ForEachComponent([&](eng::Component* c) {
    // An object marked for destruction can still be visited here, and it no longer belongs to the
    // board.
    if (c->gameObject()->PendingDestroy()) return;
    if (auto* bolt = dynamic_cast<Bolt*>(c)) bolts.push_back(bolt);
  });
  return bolts;
}

Bolt* FindBolt(int prefsId) {
  for (Bolt* bolt : LevelBolts())
    if (bolt->data && bolt->data->prefsId == prefsId) return bolt;
  return nullptr;
}

NutPoint* FindSlot(std::string_view name) {
  const NutControlManager* spawner = NutControlManager::Instance();
  if (!spawner) return nullptr;
  if (name == "left") return spawner->leftPoint;
  if (name == "right") return spawner->rightPoint;
  if (name == "center") return spawner->centerPoint;
  return nullptr;
}

nlohmann::json BoltsAsJson() {
  nlohmann::json bolts = nlohmann::json::array();
  for (const Bolt* bolt : LevelBolts()) bolts.push_back(BoltAsJson(*bolt));
  return bolts;
}

nlohmann::json SlotsAsJson() {
  return {{"left", StackAsJson(FindSlot("left"))},
          {"right", StackAsJson(FindSlot("right"))},
          {"center", StackAsJson(FindSlot("center"))}};
}

}  // namespace cv
