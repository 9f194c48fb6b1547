/*
 * Builds the level manager and the templates its builder child is given. The list pairs an
 * objectId with the function that makes a copy, and MakeLevelManager brings that list and the
 * level texts together in one call.
 */
#include "game/scene/level_content.h"

#include "engine/scene/game_object.h"
#include "game/board/level_design.h"
#include "game/level/level_editor.h"
#include "game/level/level_manager.h"
#include "game/level/level_texts.h"
#include "game/level/placed_level_design.h"
#include "game/scene/bolt_template.h"

namespace cv {

eng::GameObject* MakeLevelDesign(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("LevelDesign", parent);
  auto* placed = object->AddComponent<PlacedLevelDesign>();
  // The id goes on the component and into its data, so both match the id the template is listed
  // under.
  placed->objectId = kLevelDesignObjectId;
  placed->data.objectId = kLevelDesignObjectId;
  object->AddComponent<LevelDesign>();
  return object;
}

std::vector<LevelTemplate> LevelTemplates() {
  std::vector<LevelTemplate> templates = BoltTemplates();
  // The function itself is stored, not its result: no LevelDesign object exists until it is
  // called.
  templates.push_back({kLevelDesignObjectId, MakeLevelDesign});
  return templates;
}

eng::GameObject* MakeLevelManager(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("LevelManager", parent);
  object->AddComponent<LevelManager>()->LevelJSONs = RunLevelTexts();
  eng::NewGameObject("LevelEditor", object->transform())->AddComponent<LevelEditor>()->templates = LevelTemplates();
  return object;
}

}  // namespace cv
