#pragma once
#include <filesystem>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace cv {

class LevelController;

// A record no rule fills (SetLevelData has no caller); kept for the tool.
struct LevelData {
  int id = 0;
};

// The first controller made while no live one exists; a handle, because the
// level it names goes with each scene reload while this lasts the run.
struct LevelControllerStatics {
  eng::Ref<LevelController> instance;
};

// On the root object of a built level: its id and the export tool.
class LevelController : public eng::Component {
 public:
  static LevelController* instance() {
    return eng::Engine::Current().GetProcess().Get<LevelControllerStatics>().instance.get();
  }

  LevelData currentLevelData;
  int level_id = 0;
  std::string export_name;
  std::string default_save_path = "/Game/Data/GeneratedLevels/";
  eng::Vec3 position{0.0f};
  eng::Vec3 euler{0.0f};

  void Awake() override;
  void SetLevelData(LevelData levelData);
  // Writes the level under the data folder; logs "Enter an export name!" and
  // does nothing without a name.
  void ExportLevelJSON();
  // Where the last export was written; empty when nothing was.
  const std::filesystem::path& ExportedPath() const { return exportedPath_; }

 private:
  int boltCounter_ = 0;
  std::filesystem::path exportedPath_;
};

}  // namespace cv
