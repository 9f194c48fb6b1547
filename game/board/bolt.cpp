/*
 * Sets a bolt up from its level record and closes it if it is a special cell. Awake takes a
 * pointer to the record, and Start runs a coroutine that registers the bolt, reads its capacity,
 * waits briefly, and then runs the save step and the four special-cell checks in turn. A closed
 * cell leaves BoltManager's activeBolts, the list that decides what is in play. The record is
 * shared, not copied, so clearing a flag here changes what other readers of it see.
 */
#include "game/board/bolt.h"

#include <algorithm>
#include <string>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/board/bolt_manager.h"
#include "game/board/failure_manager.h"
#include "game/board/find_neighbor_bolt.h"
#include "game/board/hexa.h"
#include "game/board/nut.h"
#include "game/board/nut_control_manager.h"
#include "game/board/screw_part.h"
#include "game/board/shaft_places.h"
#include "game/board/timing_table.h"
#include "game/board/touch_handler.h"
#include "game/level/placed_bolt.h"
#include "game/obstacles/bolt_coin_system.h"
#include "game/obstacles/bolt_rewarded_system.h"
#include "game/obstacles/bolt_target_system.h"
#include "game/obstacles/key_model.h"
#include "game/obstacles/lock_system_for_bolt.h"
#include "game/obstacles/rw_touch_handler.h"

namespace cv {
namespace {

constexpr int kSmallestCapacity = 2;
constexpr int kLargestCapacity = 5;
constexpr int kNoKey = -1;

void SetShown(eng::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Whether a special cell the level marks (`enabled`) is closed at the start.
// One opened earlier in this level's play stays open: its mark is cleared.
template <class Cell>
bool StartsClosed(bool& enabled, const Cell* cell, int prefsId) {
  // The flag is tested before cell is touched, so an unmarked bolt may have no such component.
  if (!enabled) return false;
  if (cell->GetLockPrefsState(prefsId) != 1) return true;
  enabled = false;
  return false;
}

}  // namespace

void Bolt::Awake() {
  auto* placed = GetComponent<PlacedBolt>();
  ENG_ASSERT(placed && "a bolt template carries its PlacedBolt record");
  data = &placed->GetData();
}

void Bolt::Start() { StartCoroutine(SetUpRoutine()); }

eng::Co Bolt::SetUpRoutine() {
  BoltManager* bolts = BoltManager::Instance();
  bolts->AddBolt(this);
  // Must come before the lines below: the top height, the shaft's look and the failure list all
  // depend on maxCount.
  ReadCapacity();
  topPointEulerYValue = TimingEntry(bolts->boltTopEulerValues, maxCount, "boltTopEulerValues");
  if (screwPart) screwPart->SetScrewPart(maxCount);
  // Bolts of capacity 2 to 4 join the failure manager's list; a bolt of 5 does not.
  if (maxCount <= 4) {
    FailureManager* failure = FailureManager::Instance();
    failure->maxControl = true;
    failure->boltList.push_back(this);
  }
  isItSuccess = false;
  isItinitialNutGreaterThanZero = !data->activeNuts.activeNutsIds.empty();

  // By now every bolt of the level has registered.
  co_await eng::Wait{0.1};
  // Runs before the special-cell checks because CloseCell hides only the nuts the bolt holds at
  // that moment.
  PrefsControl();
  LockSystemControl();
  RewardedSystemControl();
  TargetSystemControl();
  CoinSystemControl();

  co_await eng::Wait{0.4};
  // The neighbour finder stays active for about half a second after Start, then is switched off.
  if (findNeighborBolt) findNeighborBolt->gameObject()->SetActive(false);
}

void Bolt::ReadCapacity() {
  // The enum's value is the capacity itself: 3 means three nuts, while 7 is logged and becomes 5.
  const int capacity = static_cast<int>(data->boltType);
  if (capacity >= kSmallestCapacity && capacity <= kLargestCapacity) {
    maxCount = capacity;
    return;
  }
  eng::Log::Error("Bolt " + std::to_string(data->prefsId) + ": capacity " + std::to_string(capacity) +
                  " is not 2 to 5; using 5");
  maxCount = kLargestCapacity;
}

void Bolt::ChangeMat(bool isDefaultMaterial) {
  for (Nut* nut : activeNuts) {
    if (isDefaultMaterial)
      nut->ChangeMat();
    else
      nut->ChangeSelectedMat();
  }
  if (screwPart) screwPart->ChangeMat(isDefaultMaterial);
}

void Bolt::ColliderOnOrOff(bool on) {
  for (eng::Collider* collider : colliders)
    if (collider) collider->SetEnabled(on);
}

void Bolt::SetKeyModel() {
  enableKeyModel = true;
  SetShown(keyModel, true);
}

void Bolt::TargetControl(int currentCount) {
  if (boltTargetSystem) boltTargetSystem->TargetControl(currentCount);
}

void Bolt::InitialNutControl() {
  const std::vector<int>& ids = data->activeNuts.activeNutsIds;
  if (ids.empty()) return;
  // Marks the bolt occupied once there is a nut to place; an empty record returns above and leaves
  // the flag alone.
  isItFull = true;
  for (int colourId : ids) {
    // Counts on AppendNut raising activeNutsCount. Five ids on an empty bolt of capacity 3 place
    // the first three, bottom up, and the fourth logs the error and ends the loop.
    if (activeNutsCount >= maxCount) {
      eng::Log::Error("Bolt " + std::to_string(data->prefsId) + ": " + std::to_string(ids.size()) +
                      " level-start nuts on a bolt of capacity " + std::to_string(maxCount) +
                      "; the nuts above the capacity are left off");
      break;
    }
    PlaceInitialNut(colourId);
  }
  // Hidden positions index the finished stack, so this waits until every nut is on.
  HideInitialNuts();
}

void Bolt::PlaceInitialNut(int colourId) {
  Nut* nut = NutControlManager::Instance()->GetNut();
  nut->transform()->SetParent(transform());
  // Read before AppendNut changes the count: it is the number of nuts underneath, 0 for the first,
  // and sets both height and turn.
  const int below = activeNutsCount;
  nut->id = colourId;
  nut->ChangeMat();
  AppendNut(nut);
  nut->activeBolt = this;
  nut->gameObject()->SetActive(true);
  nut->transform()->SetLocalPosition({0, PlaceHeight(below), 0});
  const float turn =
      TimingEntry(BoltManager::Instance()->rotationValueList, PlaceRow(below, maxCount), "rotationValueList");
  nut->transform()->SetLocalEulerAngles({0, turn, 0});
}

void Bolt::HideInitialNuts() {
  for (int position : data->unknownNuts.unknownNutsIds) {
    // With three nuts the valid positions are 0 to 2. A nut left off for lack of capacity can
    // leave its hidden position out of range, and indexing with it would read past the list.
    if (position < 0 || position >= activeNutsCount) {
      eng::Log::Error("Bolt " + std::to_string(data->prefsId) + ": hidden position " + std::to_string(position) +
                      " is not one of its " + std::to_string(activeNutsCount) + " nuts; ignored");
      continue;
    }
    activeNuts[position]->SetUnknownMat(position);
    unknownNuts.push_back(activeNuts[position]);
  }
  unknownNutsCount = static_cast<int>(unknownNuts.size());
}

void Bolt::CloseCell(eng::Component* closedLook) {
  // Leaving this list takes the bolt out of play and out of the search for key carriers.
  std::erase(BoltManager::Instance()->activeBolts, this);
  SetShown(closedLook, true);
  SetShown(screwPart, false);
  SetShown(currentHexa, false);
  for (Nut* nut : activeNuts) SetShown(nut, false);
}

void Bolt::LockSystemControl() {
  if (!StartsClosed(data->boltLockSystem.enableLock, lockSystemForBolt, data->prefsId)) return;
  lockSystemForBolt->Set(this);
  CloseCell(lockSystemForBolt);
  // Comes after CloseCell, so this bolt is already off the list that is searched for a carrier.
  GiveKeyToCarrier();
}

void Bolt::GiveKeyToCarrier() {
  const int keyId = data->boltLockSystem.keyId;
  // Bolts without a key all carry -1; that is not a key to hand over.
  if (keyId == kNoKey) return;
  for (Bolt* carrier : BoltManager::Instance()->activeBolts) {
    const LockSystemBolt& carried = carrier->data->boltLockSystem;
    // A carrier is an unlocked bolt with the same key id. For key 2, the first listed bolt with
    // keyId 2 and enableLock false shows the key and remembers this bolt; if none matches, no key
    // is handed out.
    if (carried.enableLock || carried.keyId != keyId) continue;
    carrier->lockedBolt = this;
    carrier->SetKeyModel();
    return;
  }
}

void Bolt::RewardedSystemControl() {
  if (!StartsClosed(data->boltRwSystem.enableRw, boltRwSystem, data->prefsId)) return;
  boltRwSystem->Set(this);
  CloseCell(boltRwSystem);
}

void Bolt::TargetSystemControl() {
  if (!StartsClosed(data->boltTargetSystemControl.enableTarget, boltTargetSystem, data->prefsId)) return;
  boltTargetSystem->Set(this);
  CloseCell(boltTargetSystem);
  // The bolt has just left activeBolts, so this separate list keeps it within the manager's reach.
  BoltManager::Instance()->targetBolts.push_back(this);
}

void Bolt::CoinSystemControl() {
  if (!StartsClosed(data->boltCoinSystemControl.enableCoinBolt, boltCoinSystem, data->prefsId)) return;
  // Reached only while the coin cell is still closed; a scene without the touch handler skips this
  // step and still closes the cell.
  if (TouchHandler* touch = TouchHandler::Instance(); touch && touch->rwTouchHandler)
    touch->rwTouchHandler->EnabledRwTouchHandler();
  boltCoinSystem->Set(this);
  CloseCell(boltCoinSystem);
}

}  // namespace cv
