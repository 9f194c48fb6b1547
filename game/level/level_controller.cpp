/*
 * Keeps a process-wide handle to the controller of the built level and exports that level from the
 * scene as JSON text. An export checks the name, has the placed objects save themselves into their
 * records, numbers the bolts, picks an unused file name and writes the text. The exported path is
 * cleared first and set last, so it stays empty after a refused or failed export.
 */
#include "game/level/level_controller.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/level/level_export_file.h"
#include "game/level/level_json.h"
#include "game/level/placed_bolt.h"
#include "game/level/placed_level_design.h"

namespace cv {
namespace {
// The save path is written as under the data folder ("/Game/..."): a leading
// separator must not make it an absolute path of its own.
std::filesystem::path ExportFolder(const std::string& savePath) {
  // "/Game/Data/" is cut from index 1 and appended as "Game/Data/"; a path made only of separators
  // gives the data folder itself.
  const size_t start = savePath.find_first_not_of("/\\");
  const std::filesystem::path dataDir = eng::Engine::Current().DataDir();
  return start == std::string::npos ? dataDir : dataDir / savePath.substr(start);
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  // A folder error is not reported here, because opening the file then fails and the flushed
  // stream returns false.
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}
}  // namespace

void LevelController::Awake() {
  LevelControllerStatics& statics = eng::Engine::Current().GetProcess().Get<LevelControllerStatics>();
  if (!statics.instance) statics.instance = this;
}

void LevelController::SetLevelData(LevelData levelData) { currentLevelData = levelData; }

void LevelController::ExportLevelJSON() {
  exportedPath_.clear();
  if (export_name.empty()) {
    eng::Log::Error("Enter an export name!");
    return;
  }
  if (!IsSafeExportName(export_name)) {
    eng::Log::Error("Export name \"" + export_name +
                    "\" must name a file in the export folder (no path separator, no \"..\"); nothing written.");
    return;
  }
  // Holds addresses, not copies, so the placed objects must stay alive until Write has read them.
  std::vector<const LevelObjectData*> records;
  for (PlacedObject* placed : gameObject()->GetComponentsInChildren<PlacedObject>(true)) {
    if (!placed->CanSerializeToJSON()) continue;
    placed->Save();
    records.push_back(&placed->Record());
  }
  // Restarting at 0 keeps the numbers from growing with each repeated export.
  boltCounter_ = 0;
  for (PlacedBolt* bolt : gameObject()->GetComponentsInChildren<PlacedBolt>(true)) {
    bolt->data.prefsId = boltCounter_++;
    bolt->Save();
  }
  for (PlacedLevelDesign* design : gameObject()->GetComponentsInChildren<PlacedLevelDesign>(true)) design->Save();
  const std::filesystem::path path = FreeExportPath(ExportFolder(default_save_path), export_name);
  if (!WriteText(path, LevelJson::Write(level_id, records))) {
    eng::Log::Error("Level export to " + path.string() + " could not be written.");
    return;
  }
  exportedPath_ = path;
}

}  // namespace cv
