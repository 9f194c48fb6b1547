/*
 * Empties up to three board bolts by moving their nuts onto revive bolts that slide in and out.
 * ReviveTimeOpen picks the bolts, then MoveReviveBolts and MoveNuts follow on timers, and
 * EndOfMoveWatchRoutine polls until the nuts have moved and calls ReviveTimeClose. Entry i of
 * activeBolts belongs to entry i of reviveBolts throughout, so the list must not change while a
 * revive runs. Touch and the settings button are given back only at the very end, in
 * SendReviveBoltOut.
 */
#include "game/goals/revive_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/board/bolt.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/touch_handler.h"
#include "game/goals/revive_bolt.h"
#include "game/level/level_controller.h"
#include "game/services/remote_manager.h"
#include "game/services/settings_manager.h"

namespace cv {
namespace {

constexpr int kMostReviveBolts = 3;
constexpr float kSlotsAsideZ = -0.5f;
constexpr float kCylinderAsideZ = -0.5f;
constexpr float kSlotsHomeZ = 2.028f;
constexpr float kCylinderHomeZ = 2.035f;
constexpr float kReviveBoltParkedX = -2.03f;
constexpr double kReviveBoltSlideSeconds = 0.5;
constexpr double kWatchSeconds = 0.15;

// A slot and the stack standing in it move together.
void MoveSlotZ(NutPoint* slot, float z, float seconds) {
  if (!slot) return;
  eng::tween::MoveZ(slot->transform(), z, seconds).SetEase(eng::Ease::InOutBack);
  if (slot->activeNutControl)
    eng::tween::MoveZ(slot->activeNutControl->transform(), z, seconds).SetEase(eng::Ease::InOutBack);
}

bool HasPlace(const std::vector<ReviveManager::ReviveBoltPosition>& positions, int count) {
  // The size test comes first, as it guards the access at count - 1; the layout for k bolts needs
  // at least k x values.
  return count <= static_cast<int>(positions.size()) &&
         static_cast<int>(positions[count - 1].xValues.size()) >= count;
}

}  // namespace

int ReviveManager::ReviveBoltCount() const {
  const RemoteManager* remote = RemoteManager::Instance();
  const int asked = remote ? remote->reviveCount : kMostReviveBolts;
  // A remote 5 is cut to 3 and a 0 raised to 1.
  int count = std::clamp(asked, 1, kMostReviveBolts);
  if (count != asked)
    eng::Log::Warning("ReviveManager: revive_count " + std::to_string(asked) + " is outside 1 to 3; " +
                      std::to_string(count) + " revive bolts are used");
  // From here the scene can lower the number further, even to 0: with two revive bolts present, 3
  // becomes 2. The count > 0 test keeps HasPlace from being asked for a layout of 0.
  const int fitting = count;
  while (count > 0 && (count > static_cast<int>(reviveBolts.size()) || !HasPlace(positions, count))) --count;
  if (count != fitting)
    eng::Log::Warning("ReviveManager: the scene has revive bolts and positions for " + std::to_string(count) +
                      " revive bolts, not " + std::to_string(fitting));
  return count;
}

void ReviveManager::ReviveTimeOpen() {
  SetRevive();
  MoveSlotsAndCylinder(kSlotsAsideZ, kCylinderAsideZ, openDuration);
  ENG_INVOKE(MoveReviveBolts, 0.25);
}

void ReviveManager::MoveSlotsAndCylinder(float slotZ, float cylinderZ, float seconds) {
  if (cylinderModel) eng::tween::MoveZ(cylinderModel, cylinderZ, seconds).SetEase(eng::Ease::InOutBack);
  if (const NutControlManager* spawner = NutControlManager::Instance()) {
    MoveSlotZ(spawner->leftPoint, slotZ, seconds);
    MoveSlotZ(spawner->centerPoint, slotZ, seconds);
    MoveSlotZ(spawner->rightPoint, slotZ, seconds);
  }
}

void ReviveManager::MoveReviveBolts() {
  const int count = static_cast<int>(activeBolts.size());
  for (int i = 0; i < count; ++i) {
    ReviveBolt* reviveBolt = reviveBolts[i];
    reviveBolt->gameObject()->SetActive(true);
    if (LevelController* level = activeLevelController.get()) reviveBolt->transform()->SetParent(level->transform());
    // The layout follows the number of bolts chosen, so two bolts take positions[1], entries 0 and
    // 1.
    eng::tween::MoveX(reviveBolt->transform(), positions[count - 1].xValues[i], kReviveBoltSlideSeconds)
        .SetEase(eng::Ease::InOutBack);
  }
  // Matches kReviveBoltSlideSeconds, so the revive bolts have arrived when the nuts set off.
  ENG_INVOKE(MoveNuts, 0.5);
}

void ReviveManager::MoveNuts() {
  movingBolts.clear();
  // Three names are enough because ReviveBoltCount does not go above kMostReviveBolts; raising
  // that needs another entry here.
  Bolt** named[] = {&movingBolt, &movingBolt2, &movingBolt3};
  for (size_t i = 0; i < activeBolts.size(); ++i) {
    *named[i] = activeBolts[i];
    activeBolts[i]->GoToTheReviveBolt(reviveBolts[i]);
    movingBolts.push_back(activeBolts[i]);
  }
  // Set before the routine starts, since its loop ends at once when this is false.
  isControl = true;
  StartCoroutine(EndOfMoveWatchRoutine());
}

eng::Co ReviveManager::EndOfMoveWatchRoutine() {
  while (isControl) {
    co_await eng::Wait(kWatchSeconds);
    const bool stillEmptying =
        std::any_of(movingBolts.begin(), movingBolts.end(), [](const Bolt* bolt) { return bolt->isItContinuous; });
    // isControl is read again because it may have been cleared during the wait. With no bolts to
    // watch, the first pass closes the revive.
    if (!isControl || stillEmptying) continue;
    isControl = false;
    ReviveTimeClose();
  }
}

void ReviveManager::ReviveTimeClose() {
  MoveSlotsAndCylinder(kSlotsHomeZ, kCylinderHomeZ, openDuration + 0.2f);
  for (size_t i = 0; i < activeBolts.size(); ++i) SendReviveBoltOut(reviveBolts[i]);
  // Without a revive bolt to wait for, the board is given back at once.
  if (activeBolts.empty()) SendReviveBoltOut(nullptr);
}

void ReviveManager::SendReviveBoltOut(ReviveBolt* reviveBolt) {
  // Runs for each revive bolt that arrives, so it holds only steps that may be repeated.
  auto giveBoardBack = [](ReviveBolt* arrived) {
    if (arrived) {
      arrived->ResetBolt();
      arrived->gameObject()->SetActive(false);
    }
    if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = true;
    if (SettingsManager* settings = SettingsManager::Instance(); settings && settings->settingsBtn)
      settings->settingsBtn->interactable = true;
  };
  if (!reviveBolt) {
    giveBoardBack(nullptr);
    return;
  }
  eng::tween::MoveX(reviveBolt->transform(), kReviveBoltParkedX, kReviveBoltSlideSeconds)
      .SetEase(eng::Ease::InOutBack)
      .OnComplete([giveBoardBack, bolt = eng::Ref<ReviveBolt>(reviveBolt)] {
        if (bolt) giveBoardBack(bolt.get());
      });
}

}  // namespace cv
