#pragma once
#include "engine/core/singleton.h"

namespace cv {

class LevelCompleted;
class LevelFailed;

// Entry to the level completed and level failed screens, and the outcome
// of the level in this scene.
class UserInterface : public eng::Singleton<UserInterface> {
 public:
  LevelCompleted* levelCompleted = nullptr;
  LevelFailed* levelFailed = nullptr;
  bool failEvent = false;    // the failed screen stands without a revive
  bool isCompleted = false;  // the level was won
  bool notAgainCompletedPanelOpen = false;
  bool notAgainFailedPanelOpen = false;

  void OpenLevelCompleted();
  void OpenLevelFailed();
  // After the confirmation was cancelled: the failed screen it came from
  // opens again.
  void FailedPanelOpenControl();

 protected:
  void OnStartEvent() override;
};

}  // namespace cv
