/*
 * Readies the local publisher services before asking for the game scene, all within Awake.
 */
#include "game/app/startup_loader.h"

#include "engine/app/engine.h"
#include "game/app/game_app.h"
#include "game/services/publisher/local_publisher_services.h"

namespace cv {

void StartupLoader::Awake() {
  eng::Engine& engine = eng::Engine::Current();
  ReadyLocalPublisherServices(engine);
  engine.LoadScene(kGameScene);
}

}  // namespace cv
