/*
 * Judges a bolt's nuts and empties the bolt when they share one colour. CompletedControl only
 * records the verdict in isItSuccess and moves the colour from boltId to completedId.
 * CompletedBolt acts on that verdict: it takes the nuts off the bolt and starts
 * CompletedBoltRoutine, which animates them, then reports to the goals, the combo and the
 * tutorial. A bolt completed while restoring schedules CompletedBolt itself; otherwise it has to
 * be called separately.
 */
#include <algorithm>

#include "engine/scene/transform.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/color_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/board/shaft_places.h"
#include "game/board/timing_table.h"
#include "game/goals/combo_manager.h"
#include "game/goals/goal_manager.h"
#include "game/obstacles/lock_system_for_bolt.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace cv {
namespace {

// Seconds before a bolt found complete while restoring is emptied, so the
// level's start screens have passed.
constexpr double kRestoredCompletionDelay = 4.2;

void TellTutorial() {
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->CompletedControlForTutorial();
}

}  // namespace

void Bolt::CompletedControl(bool isItPrefsControl) {
  // all_of is also true for an empty list; AddNut and TakeJokerColour come here only with a full
  // bolt.
  const bool oneColour =
      std::all_of(activeNuts.begin(), activeNuts.end(), [this](const Nut* nut) { return nut->id == boltId; });
  if (!oneColour) {
    isItSuccess = false;
    return;
  }
  // Must come before boltId is cleared below, because the goal nut is looked up by that colour.
  SetActiveGoalNut();
  completedId = prefsCompletedId = boltId;
  boltId = kNoColor;
  isItSuccess = true;
  if (isItPrefsControl) {
    prefsCompletedWaitDuration = true;
    ENG_INVOKE(CompletedBolt, kRestoredCompletionDelay);
  }
}

void Bolt::SetActiveGoalNut() {
  const GoalManager* goals = GoalManager::Instance();
  activeGoalNut = goals ? goals->GetActiveGoalNut(boltId) : nullptr;
}

void Bolt::CompletedBolt() {
  // Nothing to empty once a completion has taken the nuts: a second call for
  // the same set must not count it twice.
  if (!isItSuccess || activeNuts.empty()) return;
  completedNuts.clear();
  boltId = kNoColor;
  isItFull = false;
  // The nuts leave activeNuts here, so the bolt can be filled again while the routine still
  // animates the old set.
  completedNuts = activeNuts;
  activeNuts.clear();
  activeNutsCount = 0;
  isItNeighborControl = nullptr;
  StartCoroutine(CompletedBoltRoutine());
}

// The flag drops before the lock is checked, so the key is spent even when there is no lock to
// open.
void Bolt::KeyModelControl() {
  if (!enableKeyModel) return;
  enableKeyModel = false;
  if (lockedBolt && lockedBolt->lockSystemForBolt) lockedBolt->lockSystemForBolt->Open(keyModel);
}

eng::Co Bolt::CompletedBoltRoutine() {
  // activeNuts runs from the bottom up; reversed, the top nut gets index 0 and moves first.
  std::reverse(completedNuts.begin(), completedNuts.end());
  co_await eng::Wait{0.06};
  if (prefsCompletedWaitDuration) {
    co_await eng::Wait{2.7};
    // Looked up again after the wait, by prefsCompletedId, since boltId no longer holds the
    // completed colour.
    if (const GoalManager* goals = GoalManager::Instance()) activeGoalNut = goals->GetActiveGoalNut(prefsCompletedId);
    prefsCompletedWaitDuration = false;
  }
  KeyModelControl();

  const DurationAndRotationHandler* timing = DurationAndRotationHandler::Instance();
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayConstant(0.25f, 0.14f, timing->actionDuration);
  float spin = 0.1f;
  // A later completion clears and refills completedNuts, so the steps after each wait work on a
  // copy.
  const std::vector<Nut*> nuts = completedNuts;
  for (int i = 0; i < static_cast<int>(nuts.size()); ++i) {
    spin = TimingEntry(BoltManager::Instance()->actionDurationList, PlaceRow(i, maxCount), "actionDurationList");
    nuts[i]->MoveTheAction(spin, i);
    co_await eng::Wait{0.05};
  }
  // spin holds the last nut's duration, and the loop has already waited 0.05 of it: a spin of 0.3
  // leaves 0.25 + 0.02 = 0.27 seconds.
  co_await eng::Wait{std::max(spin - 0.05, 0.0) + 0.02};

  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBoltHit();
  for (Nut* nut : nuts) nut->MoveTheGoalManager();
  if (GoalManager* goals = GoalManager::Instance()) goals->GoalControl(completedId, maxCount);
  // A bolt filled again meanwhile holds the verdict of its new set; clearing
  // it would leave that set on the shaft, neither completed nor playable.
  if (!IsFull()) isItSuccess = false;

  ComboManager* combo = ComboManager::Instance();
  if (!combo) {
    TellTutorial();
    co_return;
  }
  combo->comboCount += 1;
  combo->StartComboTimer();
  // A count of 1 shows nothing; from 2 on the combo appears after half a second. The tutorial is
  // told last on every path.
  if (combo->comboCount < 2) {
    TellTutorial();
    co_return;
  }
  combo->comboControlTime = 0;
  co_await eng::Wait{0.5};
  const eng::Vec3 at = transform()->Position();
  combo->ShowCombo(at.x, at.y + topPointEulerYValue + 0.1f, at.z);
  TellTutorial();
}

}  // namespace cv
