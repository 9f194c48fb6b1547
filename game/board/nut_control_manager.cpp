/*
 * Deals stacks to the left, right and center slots, taking them from per-slot pools. Spawner
 * restores a saved set when prefsControlCount is not 0 and otherwise deals a fresh one; a shuffle
 * deals a set around given colours. Each deal sets numberOfSpawn and replaces FailureManager's
 * list of stacks on offer. SpawnerControl counts numberOfSpawn down and deals again at zero, while
 * BugControl is a delayed check that deals when no slot holds a stack.
 */
#include "game/board/nut_control_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/board/failure_manager.h"
#include "game/board/level_design.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_point.h"
#include "game/board/touch_handler.h"
#include "game/economy/shop_manager.h"
#include "game/level/level_design_data.h"
#include "game/screens/pop_up_manager.h"

namespace cv {
namespace {

// Longer than the 0.25 s a stack takes to reach its slot, so stacks sent when the check was
// requested have arrived by then.
constexpr double kSafetySpawnDelay = 0.7;
constexpr int kStacksPerSet = 3;
constexpr int kShuffleDraws = 3;

// A fair coin of the level's generator: 0 or 1.
int Flip() { return eng::Engine::Current().GetRandom().Range(0, 2); }

void OfferStacks(std::vector<NutControl*> stacks) {
  if (FailureManager* failure = FailureManager::Instance()) failure->nutControls = std::move(stacks);
}

// A missing pop-up or shop manager counts as closed.
bool CanFreeTouch() {
  const PopUpManager* popUps = PopUpManager::Instance();
  const ShopManager* shop = ShopManager::Instance();
  return !(popUps && popUps->isOpenPopUpBg) && !(shop && shop->isOpen);
}

}  // namespace

// Has to run before the first Spawner call for a saved set to be restored; a count of 0 leads to a
// fresh deal.
void NutControlManager::SetPrefsCount() {
  const LevelDesign* design = LevelDesign::Instance();
  prefsControlCount = design ? design->CurrentNutCount() : 0;
}

void NutControlManager::Spawner() {
  spawnerBugState = true;
  if (prefsControlCount != 0)
    SpawnerForPrefs();
  else
    SpawnerDefault();
}

void NutControlManager::SpawnerControl() {
  numberOfSpawn -= 1;
  if (numberOfSpawn <= 0) Spawner();
}

void NutControlManager::BugControl() { ENG_INVOKE(BugControlInvoke, kSafetySpawnDelay); }

void NutControlManager::BugControlInvoke() {
  // One stack in place is enough to call off the extra deal.
  for (const NutPoint* slot : {leftPoint, rightPoint, centerPoint})
    if (slot && slot->activeNutControl) return;
  // Touch stays as it is while a pop-up or the shop is open, but the deal below happens either
  // way.
  if (CanFreeTouch()) {
    if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = true;
  }
  // Forces a fresh deal; a leftover count would send Spawner back to the saved slots.
  prefsControlCount = 0;
  Spawner();
}

void NutControlManager::SpawnerDefault() {
  numberOfSpawn = kStacksPerSet;
  const auto slots = SlotsInDealOrder();
  std::vector<NutControl*> stacks;
  // All stacks are taken and put on offer before the first one is sent.
  for (auto [slot, pool] : slots) stacks.push_back(TakeStack(*pool));
  OfferStacks(stacks);
  // Each stack draws its own colours as it is sent: left takes the next
  // sequence entry, right the one after, center the third.
  for (size_t i = 0; i < slots.size(); ++i) stacks[i]->GoToTheBoard(slots[i].first, nullptr);
}

void NutControlManager::SpawnerForPrefs() {
  std::vector<NutControl*> restored;
  for (auto [slot, pool] : SlotsInDealOrder()) {
    // Lives only for this pass of the loop; the stack gets its address and must read it during the
    // call.
    NutIdControl record;
    for (int id : slot->GetDatas()) record.nutIds.push_back(id);
    // A slot without saved colours stays empty and takes no stack from its pool.
    if (record.nutIds.empty()) continue;
    NutControl* stack = TakeStack(*pool);
    stack->GoToTheBoard(slot, &record);
    restored.push_back(stack);
  }
  const int saved = prefsControlCount;
  // Cleared so that the saved set is restored once and the next Spawner call deals fresh stacks.
  prefsControlCount = 0;
  // The stored count and the stored slots disagree only in a damaged store;
  // the set then ends with the stacks actually offered, so play goes on.
  if (static_cast<int>(restored.size()) != saved) {
    eng::Log::Warning("NutControlManager: " + std::to_string(saved) + " stacks were saved on offer but " +
                      std::to_string(restored.size()) + " slots hold a saved stack");
  }
  if (restored.empty()) {
    SpawnerDefault();
    return;
  }
  // With 3 saved but only two slots filled, this is 2, so the second SpawnerControl call already
  // brings the next set.
  numberOfSpawn = static_cast<int>(restored.size());
  OfferStacks(std::move(restored));
}

void NutControlManager::SpawnerForShuffle(const std::vector<int>& currentBoltIds) {
  // Checked before anything changes, so a refused shuffle leaves the stacks on offer and the count
  // as they were. Colours beyond the third are ignored.
  if (currentBoltIds.size() < kStacksPerSet) {
    eng::Log::Error("NutControlManager: a shuffle needs three colours, got " + std::to_string(currentBoltIds.size()));
    return;
  }
  numberOfSpawn = kStacksPerSet;
  std::vector<NutControl*> offered;
  size_t j = 0;
  for (auto [slot, pool] : SlotsInDealOrder()) {
    // Follows the deal order: the first colour goes left, the second right, the third to the
    // center.
    const NutIdControl record = ShuffleStackColors(currentBoltIds[j++]);
    NutControl* stack = TakeStack(*pool);
    stack->GoToTheBoard(slot, &record);
    offered.push_back(stack);
  }
  OfferStacks(std::move(offered));
}

// Gives one to four nuts, the last of them in the chosen colour. Each draw is skipped on a 1;
// otherwise a palette colour is drawn and a second flip of 0 replaces it. With chosen colour 2,
// the results 1, then 0, colour 5, 0, then 0, colour 7, 1 give 2, 7, 2.
NutIdControl NutControlManager::ShuffleStackColors(int chosenColor) {
  NutIdControl record;
  // The draws happen in exactly this order, so a seed deals the same stacks.
  for (int draw = 0; draw < kShuffleDraws; ++draw) {
    if (Flip() != 0) continue;
    // Drawn even when the next flip discards it, which keeps the sequence of random numbers the
    // same in both cases.
    int color = LevelDesign::DrawPaletteColor();
    if (Flip() == 0) color = chosenColor;
    record.nutIds.push_back(color);
  }
  record.nutIds.push_back(chosenColor);
  return record;
}

// Only the slots are cleared here; FailureManager's list keeps the old stacks until the next deal
// replaces it.
void NutControlManager::MoveOutCurrentNutControls() {
  for (NutPoint* slot : {leftPoint, centerPoint, rightPoint}) {
    if (!slot || !slot->activeNutControl) continue;
    slot->activeNutControl->MoveInitialPos();
    slot->activeNutControl = nullptr;
  }
}

// Hands out each pooled nut once, in order, and builds new ones from the template after the last.
Nut* NutControlManager::GetNut() {
  if (poolIndex < static_cast<int>(nutPool.size())) return nutPool[poolIndex++];
  return eng::Instantiate(nutTemplate, transform())->GetComponent<Nut>();
}

std::array<NutControlManager::SlotAndPool, 3> NutControlManager::SlotsInDealOrder() {
  return {{{leftPoint, &leftNutControls}, {rightPoint, &rightNutControls}, {centerPoint, &centerNutControls}}};
}

// The stack leaves the pool for good here, so no later deal can pick it again; an empty pool is
// covered by a new copy of the template.
NutControl* NutControlManager::TakeStack(std::vector<NutControl*>& pool) {
  if (pool.empty()) return eng::Instantiate(stackTemplate)->GetComponent<NutControl>();
  NutControl* stack = pool.front();
  pool.erase(pool.begin());
  return stack;
}

}  // namespace cv
