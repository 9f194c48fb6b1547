/*
 * Configures the engine on Awake, seeds its shared random generator from the stored level number
 * on Start, and resets the retry time when focus is lost; gaining focus changes nothing.
 */
#include "game/level/game_manager.h"

#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/level/level_manager.h"
#include "game/screens/ui_level_handler.h"

namespace cv {

void GameManager::Awake() {
  eng::Engine& engine = eng::Engine::Current();
  engine.targetFrameRate = 60;
  engine.GetInput().multiTouchEnabled = false;
}

void GameManager::Start() { eng::Engine::Current().GetRandom().InitState(LevelManager::LevelNumber()); }

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) UILevelHandler::SetRetryTime(0);
}

}  // namespace cv
