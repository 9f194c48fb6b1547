/*
 * Builds a level from a file with the game's own editor and level code and has it export itself.
 * ExportLevel reads the text, starts an engine, sets up the editor scene inside it, then names and
 * exports the generated level. The engine must exist before the scene objects are made and stay
 * alive until the exported path has been read.
 */
#include "app/levels/level_commands.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_backend.h"
#include "engine/scene/game_object.h"
#include "game/level/level_controller.h"
#include "game/level/level_editor.h"
#include "game/scene/board_managers.h"
#include "game/scene/level_content.h"

namespace levels {
namespace {
// The editor's scene: the colour table the build checks colour ids against
// and a level builder holding the game's templates.
cv::LevelEditor* MakeEditorScene(const std::string& levelText) {
  cv::MakeColorManager(nullptr);
  auto* editor = eng::NewGameObject("LevelEditor")->AddComponent<cv::LevelEditor>();
  editor->templates = cv::LevelTemplates();
  editor->levelJson = levelText;
  return editor;
}
}  // namespace

int ExportLevel(const std::filesystem::path& in, const std::filesystem::path& outDir,
                const std::optional<std::string>& name, std::ostream& out) {
  const std::optional<std::string> text = ReadTextFile(in);
  if (!text) {
    eng::Log::Error(in.string() + " cannot be read; nothing exported.");
    return 1;
  }
  eng::EngineConfig config;
  // The output folder is passed on only here: the export lands there because it is the engine's
  // data folder.
  config.dataDir = outDir;
  eng::Engine engine(std::move(config));
  cv::LevelController* level = MakeEditorScene(*text)->GenerateSelected();
  if (!level) {
    eng::Log::Error(in.string() + " is not a level that can be built; nothing exported.");
    return 1;
  }
  level->default_save_path.clear();
  // Without a given name, a level with id 7 is exported as "Level 7".
  level->export_name = name.value_or("Level " + std::to_string(level->level_id));
  level->ExportLevelJSON();
  // An empty path after the export means that nothing was written.
  if (level->ExportedPath().empty()) return 1;
  out << "wrote " << level->ExportedPath().string() << "\n";
  return 0;
}

}  // namespace levels
