#include "game/app/startup_loader.h"

#include "engine/app/engine.h"
#include "game/app/game_app.h"

namespace cv {

void StartupLoader::Awake() { eng::Engine::Current().LoadScene(kGameScene); }

}  // namespace cv
