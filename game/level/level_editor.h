#pragma once
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/scene/component.h"
#include "game/level/level_json_data.h"

namespace cv {

class LevelController;

// A template the builder can copy, with the objectId its PlacedObject
// carries (known without making a copy).
struct LevelTemplate {
  int objectId = 0;
  eng::Template make;
};

// Builds a level's objects from a level text (a child of LevelManager).
class LevelEditor : public eng::Component {
 public:
  std::vector<LevelTemplate> templates;
  std::string levelJson;  // the editor tool's level text
  std::string SavePath = "/_Game/Data/GeneratedLevels/";

  // The build used in play; null when the text is not a level.
  LevelController* Generate(const std::string& levelJSON);
  // The editor tool's build of levelJson.
  LevelController* GenerateSelected();
  // Copies the first template of each record's objectId under parentObj and
  // applies the record; records with no template are skipped.
  void Generate(const LevelJsonData& jsonData, eng::GameObject* parentObj);

 private:
  // A new "Level" object holding the level's objects and its controller;
  // null when the text is not a playable level.
  LevelController* Build(const std::string& levelText);
};

}  // namespace cv
