#pragma once
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/singleton.h"

namespace cv {

class LevelEditor;

// Built once per run from the remote funnel ids; kept across reloads.
struct LevelManagerStatics {
  bool funnelBuilt = false;
  std::vector<std::string> levelFunnelList;
  std::vector<std::string> levelFunnelRecurringList;
  bool LevelCompleted = false;  // cleared on every creation; no rule reads it
};

inline constexpr const char* kLevelNumberKey = "LevelNumber";

// The level number, the funnel lists, the choice and building of the level
// text, and the scene reloads between levels.
class LevelManager : public eng::Singleton<LevelManager> {
 public:
  // Zero-based; the player sees it plus 1.
  static int LevelNumber();
  static void SetLevelNumber(int levelNumber);

  static LevelManagerStatics& Statics() { return eng::Engine::Current().GetProcess().Get<LevelManagerStatics>(); }

  LevelEditor* levelGenerator = nullptr;
  std::vector<std::string> LevelJSONs;  // level id k is entry k - 1
  std::vector<std::string> anotherLevelJSONs;
  std::vector<eng::GameObject*> activeLevelObjects;
  int fakeLevelNumber = -1;
  bool b = false;  // when set, StartLevel does nothing
  int levelIndex = 0;

  void StartCorvalle();
  void StartLevel();
  void StartTheLevel();
  void NextLevel();
  void RestartLevel();
  void ReturnedHome();
  void ClearPrefsForFailed();

  void SetLevelFunnel();
  void SetUiLevels();

 protected:
  void OnAwakeEvent() override;
  void OnStartEvent() override;

 private:
  // The level number as a position; a negative stored number plays as 0.
  static int PlayedLevelNumber();
  // The funnel or the recurring list; every level text in id order (with a
  // warning) when that list is empty, so a level can always be chosen.
  const std::vector<std::string>& PlayList(bool recurring);
  void TakeRemoteTargets(bool recurring, int remoteIndex) const;
  // Builds the text at `start`, or the next one that builds.
  void BuildFirstPlayable(const std::vector<std::string>& list, int start);

  std::vector<std::string> everyLevelText_;
};

}  // namespace cv
