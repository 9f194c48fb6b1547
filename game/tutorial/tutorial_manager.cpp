#include "game/tutorial/tutorial_manager.h"

namespace cv {

// The tutorials arrive with their rules; until then every level plays
// without one and the hooks have nothing to check.
void TutorialManager::SetStart() {}
void TutorialManager::TutorialControl() {}
void TutorialManager::FingerTutorialControl() {}
void TutorialManager::FirstTutorialControl() {}
void TutorialManager::CompletedControlForTutorial() {}
void TutorialManager::JokerTutorialControl() {}

}  // namespace cv
