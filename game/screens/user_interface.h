#pragma once
#include "engine/core/singleton.h"

namespace cv {

// Entry to the level completed and level failed screens. The entries are
// built as far as the board and goals need them (the outcome, the board
// blocked, the level's events); the screens' panels come with their rules.
class UserInterface : public eng::Singleton<UserInterface> {
 public:
  bool failEvent = false;    // the failed screen stands without a revive
  bool isCompleted = false;  // the level was won
  bool notAgainCompletedPanelOpen = false;
  bool notAgainFailedPanelOpen = false;

  void OpenLevelCompleted();
  void OpenLevelFailed();

 protected:
  void OnStartEvent() override;
};

}  // namespace cv
