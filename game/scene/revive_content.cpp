#include "game/scene/revive_content.h"

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/goals/revive_bolt.h"
#include "game/goals/revive_manager.h"
#include "game/scene/art/prop_meshes.h"
#include "game/scene/board_layout.h"
#include "game/scene/board_looks.h"
#include "game/scene/board_meshes.h"
#include "game/scene/stack_layout.h"

namespace cv::scene {
namespace {

// The revive bolts stand in the slot row while the slots are moved aside,
// and wait where the revive sends them back to: left of the view.
constexpr float kParkedX = -2.03f;
constexpr int kReviveBolts = 3;
// One to three revive bolts, a cell and a half apart, centred on the row.
const std::vector<ReviveManager::ReviveBoltPosition> kPositions = {{{0.0f}}, {{-0.6f, 0.6f}}, {{-1.1f, 0.0f, 1.1f}}};
// The tray is the revive's "cylinder": an oval under the three slots.
constexpr float kTrayZ = 2.035f;
constexpr float kTrayRadius = 0.42f;
constexpr float kTrayStretchX = 2.4f;

eng::MeshRenderer* AddMesh(eng::GameObject* object, const eng::MeshPtr& mesh, const eng::MaterialPtr& material) {
  auto* renderer = object->AddComponent<eng::MeshRenderer>();
  renderer->mesh = mesh;
  renderer->materials = {material};
  return renderer;
}

eng::Transform* BuildTray() {
  eng::GameObject* tray = eng::NewGameObject("ReviveManager.cylinderModel");
  tray->transform()->SetPosition({0, stacks::kSlotY + kCellTopHeight, kTrayZ});
  tray->transform()->SetLocalScale({kTrayStretchX, 1, 1});
  static const eng::MeshPtr mesh = MakePrism("slot tray", 32, kTrayRadius, 0, -kCellThickness, 0, 0);
  AddMesh(tray, mesh, BoardLooks::Current().cellNormal);
  return tray->transform();
}

ReviveBolt* BuildReviveBolt(int i) {
  eng::GameObject* object = eng::NewGameObject("ReviveBolt[" + std::to_string(i) + "]");
  object->transform()->SetPosition({kParkedX, stacks::kSlotY, stacks::kSlotZ});
  auto* bolt = object->AddComponent<ReviveBolt>();
  bolt->topPointEulerYValue = ShaftTopHeight(kLargestCapacity);
  // Its foot stands where a cell's top is, its shaft as tall as a capacity-5 bolt's.
  eng::GameObject* look = eng::NewGameObject("Look", object->transform());
  look->transform()->SetLocalPosition({0, kCellTopHeight, 0});
  static const eng::MeshPtr mesh = art::MakeReviveBolt(ShaftTopHeight(kLargestCapacity) - kCellTopHeight);
  AddMesh(look, mesh, BoardLooks::Current().shaftDefault);
  object->SetActive(false);
  return bolt;
}

}  // namespace

void BuildReviveContent(ReviveManager* revive) {
  revive->cylinderModel = BuildTray();
  for (int i = 0; i < kReviveBolts; ++i) revive->reviveBolts.push_back(BuildReviveBolt(i));
  revive->positions = kPositions;
}

}  // namespace cv::scene
