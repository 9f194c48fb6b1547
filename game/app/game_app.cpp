/*
 * Stores the content paths in the engine's process-wide store, then registers the art images and
 * the two scenes, each with the function that builds it.
 */
#include "game/app/game_app.h"

#include "engine/app/engine.h"
#include "engine/render/image_library.h"
#include "engine/scene/game_object.h"
#include "game/app/startup_loader.h"
#include "game/scene/art/art_images.h"
#include "game/scene/game_scene.h"

namespace cv {

GameContent GameContent::Shipped() {
  const std::filesystem::path root = CORVALLE_CONTENT_DIR;
  return {root / "levels", root / "remote_config.json"};
}

const GameContent& GameContent::Current() { return eng::Engine::Current().GetProcess().Get<GameContent>(); }

void RegisterGameScenes(eng::Engine& engine, const GameContent& content) {
  // Get hands back the stored object itself, so this assignment is what GameContent::Current()
  // reads later.
  engine.GetProcess().Get<GameContent>() = content;
  art::RegisterArtImages(engine.GetProcess().Get<eng::ImageLibrary>());
  engine.RegisterScene(kStartupScene, "Startup",
                       [] { eng::NewGameObject("StartupLoader")->AddComponent<StartupLoader>(); });
  engine.RegisterScene(kGameScene, "Game", scene::BuildGameScene);
}

}  // namespace cv
