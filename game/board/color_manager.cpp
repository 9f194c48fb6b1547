/*
 * Turns colour ids into materials through one range-checked lookup shared by the normal and
 * highlighted tables, and can give the ground its hard-level material.
 */
#include "game/board/color_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace cv {
namespace {

const eng::MaterialPtr& LookUp(const std::vector<eng::MaterialPtr>& table, int id, const eng::MaterialPtr& missing,
                               const char* tableName) {
  // An empty slot counts as missing too. kNoColor (-1) fails the first test, and kJokerId (100)
  // needs a table of at least 101 entries.
  if (id >= 0 && id < static_cast<int>(table.size()) && table[id]) return table[id];
  eng::Log::Error("Colour id " + std::to_string(id) + " is not in the " + tableName + " colour table (ids 0 to " +
                  std::to_string(static_cast<int>(table.size()) - 1) + "); showing the missing-colour look");
  return missing;
}

}  // namespace

const eng::MaterialPtr& ColorManager::GetMaterial(int id) const {
  return LookUp(listOfAllMaterials, id, missingMat, "normal");
}

const eng::MaterialPtr& ColorManager::GetSelectedMaterial(int id) const {
  return LookUp(listOfAllSelectedMaterials, id, missingMat, "highlighted");
}

void ColorManager::SetHardGround() {
  if (!groundMeshRenderer) {
    eng::Log::Warning("ColorManager: no ground renderer to give the hard-level look");
    return;
  }
  // Replaces the renderer's whole material list, leaving a single entry.
  groundMeshRenderer->materials = {hardGroundMat};
}

}  // namespace cv
