#pragma once
#include "engine/core/singleton.h"

namespace cv {

// The first-level and joker tutorials. Declared with the hooks the play
// and level flow call; its own rules complete it.
class TutorialManager : public eng::Singleton<TutorialManager> {
 public:
  void SetStart();                     // the home screen hands over to the level
  void TutorialControl();              // the goal panel's entrance ended
  void FingerTutorialControl();        // a stack was picked up
  void FirstTutorialControl();         // a stack was placed (BoltManager::activeBolt still set)
  void CompletedControlForTutorial();  // a bolt completion ended
  void JokerTutorialControl();         // level id 45 was built
};

}  // namespace cv
