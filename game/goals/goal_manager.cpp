/*
 * Starts a level's goal, tracks it bolt by bolt and reports when it is met. OpenGoalUi leads to
 * SetGoalNuts, which works out the goal, restores the saved count and schedules a start check and
 * SetPosition; that brings in the panel and ends in ShowBar and StartPlay. During play GoalControl
 * passes a completed bolt to a counter, whose RemoveNutId calls back into SetBarFilled and, at
 * zero, leaves activeGoalNuts. An empty activeGoalNuts counts as a won level, so set-up must come
 * before GoalControl. The fill and count fields hold the values the tweens run towards, not those
 * on screen.
 */
#include "game/goals/goal_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/board/bolt_manager.h"
#include "game/board/failure_manager.h"
#include "game/board/level_design.h"
#include "game/board/nut_control_manager.h"
#include "game/board/saved_level_guard.h"
#include "game/board/touch_handler.h"
#include "game/boosters/booster_manager_ui.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/goals/goal_bar_fill.h"
#include "game/goals/goal_nut.h"
#include "game/level/level_controller.h"
#include "game/level/level_design_data.h"
#include "game/level/level_manager.h"
#include "game/screens/user_interface.h"
#include "game/services/haptic_manager.h"
#include "game/services/remote_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace cv {
namespace {

constexpr float kOpenPanelScaleY = 0.2038335f;
constexpr double kOpenPanelSeconds = 0.2;
// Equal to kEntranceDelay plus kEntranceSeconds (1.25 + 0.25), so the start check can end the
// level before StartPlay opens it; change the three together.
constexpr double kStartCheckDelay = 1.5;
constexpr double kEntranceDelay = 1.25;
constexpr double kEntranceSeconds = 0.25;
const eng::Vec3 kPanelPose{0.0f, 4.725f, 4.706f};
constexpr double kBarStepSeconds = 0.35;

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }

void ShowNumber(eng::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetFill(eng::Transform* filledParent, float fill) {
  if (!filledParent) return;
  eng::Vec3 scale = filledParent->LocalScale();
  scale.x = fill;
  filledParent->SetLocalScale(scale);
}

// The nuts the level asks for: the goal records' sum on top of the level's
// own rainbow count, unless the remote values give this level a goal. The
// sum is kept in the level design's record, as the rest of the level reads
// it from there.
int RainbowCount(LevelDesignData* design, int remoteRainbowCount) {
  int count = 0;
  if (design) {
    // The goals are added into the record itself, so a second run on the same record would add
    // them again. Goals of 20 and 15 on a rainbow count of 0 give 35.
    for (const GoalHandler& goal : design->goalHandler) design->rainbowHandler.rainbowCount += goal.count;
    count = design->rainbowHandler.rainbowCount;
  } else {
    eng::Log::Error("Goals: the level has no level-design record; its goal is 0");
  }
  const RemoteManager* remote = RemoteManager::Instance();
  // A remote count of 1 or more replaces the sum instead of adding to it: 35 with a remote 30
  // becomes 30. Editor mode keeps the level's own count.
  if ((!remote || !remote->editorMode) && remoteRainbowCount >= 1) {
    count = remoteRainbowCount;
    if (design) design->rainbowHandler.rainbowCount = count;
  }
  return count;
}

int GoalIncrease() {
  const LevelController* level = LevelController::instance();
  if (!level) return 0;
  const RemoteManager* remote = RemoteManager::Instance();
  const int increaseValue = remote ? remote->GetGoalIncreaseValue() : 5;
  return Prefs().GetInt(GoalManager::GoalIncreaseKey(level->level_id), 0) * increaseValue;
}

}  // namespace

std::string GoalManager::GoalIncreaseKey(int levelId) { return std::to_string(levelId) + "goalIncrease"; }

void GoalManager::OpenGoalUi() {
  // Without a panel the set-up still runs, since the start checks and the call to StartPlay hang
  // on it.
  if (!goalUiParent) {
    eng::Log::Error("Goals: the goal panel is missing from the scene");
    SetGoalNuts();
    return;
  }
  eng::tween::ScaleY(goalUiParent, kOpenPanelScaleY, kOpenPanelSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([self = eng::Ref<GoalManager>(this)] {
        if (self) self->SetGoalNuts();
      });
}

void GoalManager::SetGoalNuts() {
  LevelDesign* levelDesign = LevelDesign::Instance();
  LevelDesignData* design = levelDesign ? levelDesign->GetData() : nullptr;
  goalCount = design ? static_cast<int>(design->goalHandler.size()) : 0;
  enableRainbowMode = design && design->rainbowHandler.enableRainbowMode;
  const int rainbowCount = RainbowCount(design, remoteRainbowCount);
  // Every level plays with the one rainbow counter, whatever its records say.
  enableRainbowMode = true;
  // Set before SetRainbowNut, because the layout is picked by goalCount and the start check below
  // compares against it.
  goalCount = 1;
  if (goalNuts.empty()) {
    eng::Log::Error("Goals: the scene has no goal counter");
    return;
  }
  rainbowNut = goalNuts[0];
  SetRainbowNut(rainbowNut, 0, rainbowCount);
  // SetRainbowNut raises isCompletedLevelControlCount when the saved count already meets the goal,
  // and the level is then completed without play; otherwise the failure check runs.
  if (goalCount == isCompletedLevelControlCount)
    ENG_INVOKE(CompletedLevelForPrefs, kStartCheckDelay);
  else
    ENG_INVOKE(FailedControl, kStartCheckDelay);
  ENG_INVOKE(SetPosition, kEntranceDelay);
}

void GoalManager::SetRainbowNut(GoalNut* nut, int index, int rainbowCount) {
  nut->gameObject()->SetActive(true);
  nut->rainbowNut = true;
  if (nut->spriteRenderer) nut->spriteRenderer->sprite = nut->rainbowSprite;
  // The id goes into SavedCountKey, so it has to be set before the saved count is read below.
  nut->id = kRainbowGoalId;
  nut->isSetUp = true;
  activeRainbowNut = nut;

  rainbowTotal = rainbowCount + GoalIncrease();
  ShowNumber(totalValueTxt, "/" + std::to_string(rainbowTotal));
  // A goal of nothing has no steps; the start check then wins the level.
  currentIncreaseFilledValue = rainbowTotal > 0 ? BarFillPerStep(rainbowTotal) : 0.0f;

  // A count saved while another level id played this level number is not ours.
  SavedLevelGuard::ClaimForBuiltLevel();
  // -1 means no save and gives the whole goal. With a goal of 40, a saved 12 leaves 12 to collect,
  // so 28 count as collected.
  const int saved = Prefs().GetInt(nut->SavedCountKey(), -1);
  // A count saved under a larger goal is cut to this one before the check,
  // so a goal of 0 or less always counts as met.
  nut->currentGoalCount = std::min(saved != -1 ? saved : rainbowTotal, rainbowTotal);
  if (nut->currentGoalCount <= 0) ++isCompletedLevelControlCount;

  MoveToLayoutPlace(nut, index);
  activeGoalNuts.push_back(nut);
  nut->SetText();

  currentRainbowCount = rainbowTotal - nut->currentGoalCount;
  ShowNumber(currentValueTxt, std::to_string(currentRainbowCount));
  if (CongratBarManager* congrat = CongratBarManager::Instance()) {
    congrat->currentTarget = currentRainbowCount;
    congrat->CalculateBar();
  }
  // With a goal of 40 a step adds 0.1, so 28 nuts collected give 5.6 * 0.1 + 0.2 = 0.76. A goal of
  // nothing shows a full bar.
  currentFilledValue =
      rainbowTotal > 0 ? BarFillFor(currentIncreaseFilledValue, currentRainbowCount) + kBarEmptyFill : kBarFullFill;
  SetFill(filledParent, currentFilledValue);
}

void GoalManager::MoveToLayoutPlace(GoalNut* nut, int index) {
  // A goalCount of 0 wraps to a huge index here and is caught by the first size test, so neither
  // vector is read out of range. A counter without a place stays where it is.
  const size_t layout = static_cast<size_t>(goalCount - 1);
  if (layout >= goalPositions.size() || static_cast<size_t>(index) >= goalPositions[layout].positionValues.size()) {
    eng::Log::Warning("Goals: no place for goal counter " + std::to_string(index) + " of a layout of " +
                      std::to_string(goalCount));
    return;
  }
  eng::tween::LocalMove(nut->transform(), goalPositions[layout].positionValues[static_cast<size_t>(index)], 0.5)
      .SetEase(eng::Ease::InOutBack);
}

void GoalManager::SetPosition() {
  if (NutControlManager* spawner = NutControlManager::Instance()) spawner->BugControl();
  // LevelNumber counts from 0, the label from 1.
  ShowNumber(levelNumberTxt, "Level " + std::to_string(LevelManager::LevelNumber() + 1));
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayRigid();
  if (!goalUiParent) {
    StartPlay();
    return;
  }
  eng::tween::Jump(goalUiParent, kPanelPose, 0.2f, 1, kEntranceSeconds).SetEase(eng::Ease::Linear);
  eng::tween::Scale(goalUiParent, 1.0f, kEntranceSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([self = eng::Ref<GoalManager>(this)] {
        if (!self) return;
        self->ShowBar();
        self->StartPlay();
      });
}

void GoalManager::ShowBar() {
  using eng::Ease;
  if (activeRainbowNut) activeRainbowNut->MoveRainbowForBar();
  if (goalUiSpriteRenderer) eng::tween::Fade(goalUiSpriteRenderer, 0.0f, 0.2).SetEase(Ease::Linear);
  for (eng::SpriteRenderer* part : barSpriteRenderers) {
    // Each part starts the fill's fade when its own ends, so the fill appears only after the
    // parts. With no parts in the list the fill is not faded in.
    eng::tween::Fade(part, 1.0f, 0.25).SetEase(Ease::Linear).OnComplete([fill = eng::Ref(barFilledSpriteRenderer)] {
      if (fill) eng::tween::Fade(fill.get(), 1.0f, 0.25);
    });
  }
  for (eng::Text* text : {currentValueTxt, totalValueTxt})
    if (text) eng::tween::Fade(text, 1.0f, 0.25).SetEase(Ease::Linear);
}

// The start check runs in the frame the entrance ends, just before it: a
// level it has already ended (won at its start) is not opened for play.
void GoalManager::StartPlay() {
  if (const UserInterface* ui = UserInterface::Instance(); ui && (ui->isCompleted || ui->failEvent)) return;
  if (TouchHandler* touch = TouchHandler::Instance()) touch->touchFree = true;
  if (NutControlManager* spawner = NutControlManager::Instance()) {
    spawner->SetPrefsCount();
    spawner->Spawner();
  }
  if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->TutorialControl();
  if (BoosterManagerUi* boosters = BoosterManagerUi::Instance()) boosters->Open();
}

GoalNut* GoalManager::GetActiveGoalNut(int boltId) const {
  for (GoalNut* nut : activeGoalNuts)
    if (nut->id == boltId) return nut;
  return nullptr;
}

void GoalManager::GoalControl(int id, int boltMaxCount) {
  // Ordinary bolt ids match no counter when only the rainbow one is open, so they fall through to
  // activeRainbowNut.
  activeGoalNut = GetActiveGoalNut(id);
  if (activeGoalNut)
    activeGoalNut->RemoveNutId(boltMaxCount);
  else if (enableRainbowMode && activeRainbowNut)
    activeRainbowNut->RemoveNutId(boltMaxCount);
  // RemoveNutId takes a met counter off the list, so this test has to follow it.
  if (activeGoalNuts.empty())
    if (UserInterface* ui = UserInterface::Instance()) ui->OpenLevelCompleted();
}

void GoalManager::SetBarFilled(int collectedNuts) {
  if (nextFilledValue >= kBarFullThreshold) return;
  barFilledTween.Kill();
  textIncreaseTween.Kill();

  // Starts from the stored target, not from the scale on screen, so nuts of a tween killed halfway
  // are not lost. On a goal of 40, a bolt of 5 moves 0.76 to 0.86.
  const float from = currentFilledValue;
  const float to = std::min(kBarFullFill, from + BarFillFor(currentIncreaseFilledValue, collectedNuts));
  eng::Ref<eng::GameObject> fill = filledParent ? filledParent->gameObject() : nullptr;
  barFilledTween = eng::tween::To(from, to, kBarStepSeconds, [fill](float v) {
                     if (fill) SetFill(fill->transform(), v);
                   }).SetEase(eng::Ease::Linear);
  currentFilledValue = nextFilledValue = to;

  const int collectedBefore = currentRainbowCount;
  currentRainbowCount = nextRainbowCount = collectedBefore + collectedNuts;
  textIncreaseTween = eng::tween::Count(collectedBefore, currentRainbowCount, kBarStepSeconds,
                                        [text = eng::Ref(currentValueTxt)](int v) {
                                          if (text) text->text = std::to_string(v);
                                        })
                          .SetEase(eng::Ease::Linear);

  if (BoltManager* bolts = BoltManager::Instance()) bolts->BoltTargetControl(nextRainbowCount);
  if (CongratBarManager* congrat = CongratBarManager::Instance()) congrat->SetBarFilled(nextFilledValue, collectedNuts);
}

void GoalManager::SetClearPrefs() {
  // -1 is what SetRainbowNut reads as nothing saved, so the next set-up starts from the whole
  // goal.
  for (GoalNut* nut : goalNuts) Prefs().SetInt(nut->SavedCountKey(), -1);
}

void GoalManager::CompletedLevelForPrefs() {
  if (UserInterface* ui = UserInterface::Instance()) ui->OpenLevelCompleted();
}

void GoalManager::FailedControl() {
  FailureManager* failure = FailureManager::Instance();
  const RemoteManager* remote = RemoteManager::Instance();
  if (!failure) return;
  // MaxControlForFailure follows only when FailedControl returns false; second mode has a single
  // check of its own.
  if (remote && remote->secondMode)
    failure->FailedControlForSecondMode();
  else if (!failure->FailedControl())
    failure->MaxControlForFailure();
}

}  // namespace cv
