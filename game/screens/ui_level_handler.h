#pragma once
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace cv {

class LevelHexaContent;

// The home screen's level map and its play button.
class UILevelHandler : public eng::Singleton<UILevelHandler> {
 public:
  // "RetryTime": 1 after a retry from the give-up confirmation, so the next
  // scene skips the map.
  static int RetryTime();
  static void SetRetryTime(int value);

  std::vector<LevelHexaContent*> levelHexaContents;     // ripple and fade out on play
  std::vector<LevelHexaContent*> alllevelHexaContents;  // bottom first, at most seven
  LevelHexaContent* playableLevelHexaContent = nullptr;
  eng::Image* blueLine = nullptr;
  eng::Button* playBtn = nullptr;
  eng::Text* playTxt = nullptr;
  bool isShake = false;
  std::vector<int> levelDifficultiesIds;
  std::vector<std::string> uiJsons;  // the seven preview texts
  eng::GameObject* homeScreen = nullptr;  // the map's panel, hidden once a level starts

  void OpenHexaLevels();
  void PlayBtn();
  void CloseHexaLevels();
  void SetLevelHexaContents();
  void SetDifficulties() {}

 protected:
  void OnStartEvent() override;

 private:
  eng::Co OpenHexaLevelsRoutine();
  eng::Co AttentionLoopRoutine();
  eng::Co CloseHexaLevelsRoutine();
  eng::Co RetryStartRoutine();
  eng::Co AttentionStepRoutine();
  // The hand-over to the level: tutorial, haptic, transition, map hidden.
  void HandOverToLevel();

  eng::RoutineId attentionLoop_ = 0;
};

}  // namespace cv
