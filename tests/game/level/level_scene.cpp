/*
 * Builds the smallest scene in which a level can be started and returns its level manager. The
 * colour table and remote tunables come first, so they exist before the level manager and the
 * editor that is its child.
 */
#include "tests/game/level/level_scene.h"

#include "engine/scene/game_object.h"
#include "game/board/color_manager.h"
#include "game/level/level_editor.h"
#include "game/services/remote_manager.h"
#include "tests/game/level/level_fixtures.h"

namespace cv::test {

LevelManager* MakeLevelScene(const std::vector<std::string>& texts) {
  eng::NewGameObject("ColorManager")->AddComponent<ColorManager>()->listOfAllMaterials.resize(kTestColorCount);
  eng::NewGameObject("RemoteManager")->AddComponent<RemoteManager>();
  // Made inside Instantiate so that the texts and templates are in place before the components
  // start to use them.
  eng::GameObject* object = eng::Instantiate([&](eng::Transform*) {
    eng::GameObject* managerObject = eng::NewGameObject("LevelManager");
    managerObject->AddComponent<LevelManager>()->LevelJSONs = texts;
    eng::NewGameObject("LevelEditor", managerObject->transform())->AddComponent<LevelEditor>()->templates =
        TestTemplates();
    return managerObject;
  });
  return object->GetComponent<LevelManager>();
}

}  // namespace cv::test
