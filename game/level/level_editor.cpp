/*
 * Turns a level text into scene objects: the text is parsed and checked, a root object is made, a
 * template is copied for each record that has one, and a controller is added to the root. Play and
 * the editor tool share this path through Build. Only the play build then announces the level to
 * the tutorial, ground colour, revive, booster and start screen code. Those are looked up as
 * singletons and may be absent, in which case their step is skipped.
 */
#include "game/level/level_editor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/board/color_manager.h"
#include "game/boosters/booster_handler.h"
#include "game/boosters/cleaning_machine.h"
#include "game/goals/revive_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_json.h"
#include "game/level/level_manager.h"
#include "game/level/level_validation.h"
#include "game/level/placed_object.h"
#include "game/screens/level_started_ui.h"
#include "game/screens/ui_level_handler.h"
#include "game/services/remote_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace cv {
namespace {
// Compared with the id inside the level text, not with the player's level number.
constexpr int kJokerTutorialLevelId = 45;

int ColorTableSize() {
  const ColorManager* colors = ColorManager::Instance();
  return colors ? static_cast<int>(colors->listOfAllMaterials.size()) : 0;
}

// The parsed level, or null when the text is not a level or the level could
// not be played as written (each problem logged with the level id).
std::unique_ptr<LevelJsonData> ReadPlayableLevel(const std::string& text) {
  std::unique_ptr<LevelJsonData> level = LevelJson::Read(text);
  if (!level) return nullptr;
  // Without a ColorManager the table size passed to the check is 0.
  const std::vector<std::string> problems = FindLevelProblems(*level, ColorTableSize());
  for (const std::string& problem : problems)
    eng::Log::Error("Level " + std::to_string(level->level_id) + " refused: " + problem + ".");
  return problems.empty() ? std::move(level) : nullptr;
}

void MoveUnder(CleaningMachine* machine, eng::Transform* parent) {
  if (machine) machine->transform()->SetParent(parent);
}

bool IsHardLevel(int levelId) {
  const RemoteManager* remote = RemoteManager::Instance();
  // A listed level counts as hard only while the retry time is exactly 1; GameManager sets it to 0
  // on focus loss.
  if (!remote || UILevelHandler::RetryTime() != 1) return false;
  const std::vector<int>& hard = remote->hadrLevelIds;
  return std::find(hard.begin(), hard.end(), levelId) != hard.end();
}

// What a built level hands to the rest of the scene.
void AnnounceLevel(LevelController* controller) {
  const int id = controller->level_id;
  if (id == kJokerTutorialLevelId)
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->JokerTutorialControl();
  if (IsHardLevel(id))
    if (ColorManager* colors = ColorManager::Instance()) colors->SetHardGround();
  // From here on ReviveManager::IsLevelInPlay returns true, for as long as the controller's handle
  // stays set.
  if (ReviveManager* revive = ReviveManager::Instance()) revive->activeLevelController = controller;
  if (BoosterHandler* boosters = BoosterHandler::Instance()) {
    MoveUnder(boosters->cleaningMachineFirst, controller->transform());
    MoveUnder(boosters->cleaningMachineSecond, controller->transform());
  }
  const RemoteManager* remote = RemoteManager::Instance();
  LevelStartedUi* startUi = LevelStartedUi::Instance();
  if (remote && remote->showJsonId && startUi && startUi->jsonLevel)
    startUi->jsonLevel->text = "JSON : " + std::to_string(id);
}
}  // namespace

LevelController* LevelEditor::Build(const std::string& levelText) {
  // Reading and checking come before the root is made, so a refused text leaves no half-built
  // level in the scene.
  const std::unique_ptr<LevelJsonData> level = ReadPlayableLevel(levelText);
  if (!level) return nullptr;
  eng::GameObject* root = eng::NewGameObject("Level");
  Generate(*level, root);
  auto* controller = root->AddComponent<LevelController>();
  controller->level_id = level->level_id;
  return controller;
}

LevelController* LevelEditor::Generate(const std::string& levelJSON) {
  LevelController* controller = Build(levelJSON);
  if (!controller) return nullptr;
  controller->export_name = "Level " + std::to_string(controller->level_id);
  AnnounceLevel(controller);
  return controller;
}

LevelController* LevelEditor::GenerateSelected() {
  LevelController* controller = Build(levelJson);
  // export_name is not filled in on this path, so ExportLevelJSON refuses to write until a name is
  // entered.
  if (controller) controller->default_save_path = SavePath;
  return controller;
}

void LevelEditor::Generate(const LevelJsonData& jsonData, eng::GameObject* parentObj) {
  LevelManager* manager = LevelManager::Instance();
  // The list describes one level, so the previous level's objects are dropped before the new ones
  // are added.
  if (manager) manager->activeLevelObjects.clear();
  for (const auto& record : jsonData.allObjects) {
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [&](const LevelTemplate& t) { return t.objectId == record->objectId; });
    // Skipped records add nothing to activeLevelObjects, so its indices can differ from those of
    // allObjects: with no template for record 1, record 2 lands at index 1.
    if (found == templates.end()) continue;
    eng::GameObject* copy = eng::Instantiate(found->make, parentObj->transform());
    if (PlacedObject* placed = copy->GetComponent<PlacedObject>()) placed->Apply(*record);
    if (manager) manager->activeLevelObjects.push_back(copy);
  }
}

}  // namespace cv
