/*
 * Chooses which level text to play from the stored level number and has the LevelEditor build it.
 * The remote id lists are turned into a funnel, played once in order, and a recurring list, which
 * repeats after the funnel ends. OnStartEvent prepares the lists and the map preview, and
 * StartLevel later builds the board and reports the start. NextLevel, RestartLevel and
 * ReturnedHome all reload the game scene, so the level number in the prefs carries progress from
 * one scene to the next.
 */
#include "game/level/level_manager.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/app/game_app.h"
#include "game/board/bolt_manager.h"
#include "game/board/level_design.h"
#include "game/goals/congrat_bar_manager.h"
#include "game/goals/goal_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_editor.h"
#include "game/level/level_funnel.h"
#include "game/screens/ui_level_handler.h"
#include "game/services/analytics_client.h"
#include "game/services/publisher_services.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {
constexpr int kPreviewCount = 7;

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }
}  // namespace

int LevelManager::LevelNumber() { return Prefs().GetInt(kLevelNumberKey, 0); }
void LevelManager::SetLevelNumber(int levelNumber) { Prefs().SetInt(kLevelNumberKey, levelNumber); }

// Clamps only the returned value, since a negative number would give a negative list index; the
// stored number stays as it is.
int LevelManager::PlayedLevelNumber() {
  const int n = LevelNumber();
  if (n >= 0) return n;
  eng::Log::Warning("Stored level number " + std::to_string(n) + " is below 0; playing level number 0.");
  return 0;
}

void LevelManager::OnAwakeEvent() {
  levelGenerator = gameObject()->GetComponentInChildren<LevelEditor>(true);
  // -1 means no override. Any other value replaces the stored progress itself, not just the level
  // of this scene.
  if (fakeLevelNumber != -1) SetLevelNumber(fakeLevelNumber);
  Statics().LevelCompleted = false;
}

void LevelManager::OnStartEvent() {
  // Must come first, because the preview reads the funnel's length to tell which list applies.
  SetLevelFunnel();
  SetUiLevels();
}

void LevelManager::SetLevelFunnel() {
  LevelManagerStatics& statics = Statics();
  // The lists are built once; later calls keep them, so the boundary between funnel and recurring
  // levels does not move.
  if (statics.funnelBuilt) return;
  const RemoteManager* remote = RemoteManager::Instance();
  const std::vector<int> none;
  // Without a RemoteManager both lists come out empty, and PlayList then falls back to every level
  // text.
  statics.levelFunnelList = FunnelTexts(remote ? remote->levelFunnelIds : none, LevelJSONs, "level_funnel");
  statics.levelFunnelRecurringList =
      FunnelTexts(remote ? remote->levelFunnelRecurringIds : none, LevelJSONs, "level_funnel_recurring");
  statics.funnelBuilt = true;
}

const std::vector<std::string>& LevelManager::PlayList(bool recurring) {
  const LevelManagerStatics& statics = Statics();
  const std::vector<std::string>& list = recurring ? statics.levelFunnelRecurringList : statics.levelFunnelList;
  if (!list.empty()) return list;
  eng::Log::Warning(std::string("The level ") + (recurring ? "recurring list" : "funnel") +
                    " is empty; playing every level text in id order.");
  // Kept in a member because the function returns a reference. The next fallback call refills it,
  // so callers should not hold the reference across calls.
  everyLevelText_ = EveryLevelText(LevelJSONs);
  return everyLevelText_;
}

void LevelManager::SetUiLevels() {
  const int n = PlayedLevelNumber();
  const int funnelLength = static_cast<int>(Statics().levelFunnelList.size());
  const bool recurring = n >= funnelLength;
  const std::vector<std::string>& list = PlayList(recurring);
  UILevelHandler* map = UILevelHandler::Instance();
  // Leaves before the modulo below, which would divide by zero on an empty list.
  if (!map || list.empty()) return;
  std::vector<std::string> preview;
  const int first = n - (recurring ? funnelLength : 0);
  const int length = static_cast<int>(list.size());
  // The index wraps round, so a recurring list of 5 entered at 3 previews 3, 4, 0, 1, 2, 3, 4.
  for (int i = 0; i < kPreviewCount; ++i) preview.push_back(list[(first + i) % length]);
  map->uiJsons = std::move(preview);
}

void LevelManager::StartCorvalle() { StartLevel(); }

void LevelManager::StartLevel() {
  if (b) return;
  StartTheLevel();
  // Level numbers start at 0 in the prefs, but analytics counts from 1.
  const int level = LevelNumber() + 1;
  if (AnalyticsClient* analytics = PublisherServices::Current().analytics.get())
    analytics->LevelStarted(level, std::to_string(level), nullptr);
}

void LevelManager::StartTheLevel() {
  const int n = PlayedLevelNumber();
  const int funnelLength = static_cast<int>(Statics().levelFunnelList.size());
  const bool recurring = n >= funnelLength;
  // With a funnel of 50, level number 49 plays funnel entry 49, and number 52 gives index 2 in the
  // recurring list.
  levelIndex = recurring ? n - funnelLength : n;
  const std::vector<std::string>& list = PlayList(recurring);
  if (list.empty()) {
    eng::Log::Error("There is no level text to play; no level is built.");
    return;
  }
  const int length = static_cast<int>(list.size());
  // The targets are handed over before the build. A recurring index is wrapped first, so index 23
  // in a list of 20 uses target 3; a funnel number is already below the funnel's length.
  TakeRemoteTargets(recurring, recurring ? levelIndex % length : n);
  BuildFirstPlayable(list, levelIndex % length);
}

// Each congratulation list is read only within its own length: a level past
// its end has no congratulation target.
void LevelManager::TakeRemoteTargets(bool recurring, int remoteIndex) const {
  const RemoteManager* remote = RemoteManager::Instance();
  if (!remote) return;
  const std::vector<int>& targets = recurring ? remote->targetValuesRecurring : remote->targetValues;
  const std::vector<int>& congrats = recurring ? remote->congratPopUpTargetsRecurring : remote->congratPopUpTargets;
  // Past the end of the targets, both the rainbow count and the congratulation target keep the
  // values they had.
  if (remoteIndex >= static_cast<int>(targets.size())) return;
  if (GoalManager* goals = GoalManager::Instance()) goals->remoteRainbowCount = targets[remoteIndex];
  if (CongratBarManager* bar = CongratBarManager::Instance())
    bar->maxTarget = remoteIndex < static_cast<int>(congrats.size()) ? congrats[remoteIndex] : 0;
}

// A text that is not a level, or is refused, must not leave the level start
// running with no board: the next text of the list is built instead.
void LevelManager::BuildFirstPlayable(const std::vector<std::string>& list, int start) {
  if (!levelGenerator) {
    eng::Log::Error("LevelManager has no LevelEditor among its children; no level is built.");
    return;
  }
  const int length = static_cast<int>(list.size());
  // Tries each text at most once, wrapping at the end: from 2 in a list of 4 the order is 2, 3, 0,
  // 1. The bound stops the search when no text can be built.
  for (int attempt = 0; attempt < length; ++attempt) {
    const int index = (start + attempt) % length;
    if (levelGenerator->Generate(list[index])) return;
    eng::Log::Error("Level text " + std::to_string(index) + " of its list could not be built; trying the next.");
  }
  eng::Log::Error("No level text of the list could be built; no level is built.");
}

void LevelManager::NextLevel() {
  // The goal increase is counted under the id of the level just played, so this comes before the
  // scene reload that replaces its controller.
  if (const LevelController* controller = LevelController::instance()) {
    const std::string key = GoalManager::GoalIncreaseKey(controller->level_id);
    Prefs().SetInt(key, Prefs().GetInt(key, 0) + 1);
  } else {
    eng::Log::Warning("NextLevel: no level was built, so no level's goal increase is counted.");
  }
  SetLevelNumber(LevelNumber() + 1);
  eng::Engine::Current().LoadScene(kGameScene);
}

// The level number is left alone, so the reloaded scene starts from the same one.
void LevelManager::RestartLevel() { eng::Engine::Current().LoadScene(kGameScene); }

void LevelManager::ReturnedHome() { eng::Engine::Current().LoadScene(kGameScene); }

// Only the stored state goes: the stacks on offer and the spawn position in
// memory stay, so a revive plays on with what the player sees.
void LevelManager::ClearPrefsForFailed() {
  // The design index and nut count are reset through static setters and need no live object; the
  // bolt and goal state is cleared only if its manager exists.
  LevelDesign::SetCurrentLevelDesignIndex(0);
  LevelDesign::SetCurrentNutCount(0);
  if (BoltManager* bolts = BoltManager::Instance()) bolts->SetClearBoltPrefs();
  if (GoalManager* goals = GoalManager::Instance()) goals->SetClearPrefs();
}

}  // namespace cv
