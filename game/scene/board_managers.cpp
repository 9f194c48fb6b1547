#include "game/scene/board_managers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt_manager.h"
#include "game/board/color_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/failure_manager.h"
#include "game/scene/board_layout.h"
#include "game/scene/board_looks.h"
#include "game/scene/board_meshes.h"

namespace cv {
namespace {

// The slab the cells stand on; the colour table gives it the hard-level look.
eng::MeshRenderer* MakeGround(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("Ground", parent);
  object->transform()->SetPosition({kGroundCentreX, kBoardHeight + kCellTopHeight - kCellThickness, kGroundCentreZ});
  object->transform()->SetLocalScale({kGroundWidth, 1, kGroundDepth});
  auto* renderer = object->AddComponent<eng::MeshRenderer>();
  renderer->mesh = BoardMeshes::Current().ground;
  renderer->materials = {BoardLooks::Current().ground};
  return renderer;
}

}  // namespace

eng::GameObject* MakeColorManager(eng::Transform* parent) {
  const BoardLooks& looks = BoardLooks::Current();
  eng::GameObject* object = eng::NewGameObject("ColorManager", parent);
  auto* colors = object->AddComponent<ColorManager>();
  colors->listOfAllMaterials = looks.nutColours;
  colors->listOfAllSelectedMaterials = looks.selectedColours;
  colors->metalMat = looks.metal;
  colors->unknownMat = looks.unknown;
  colors->colorfulMat = looks.colorful;
  colors->hardGroundMat = looks.hardGround;
  colors->missingMat = looks.missing;
  colors->groundMeshRenderer = MakeGround(object->transform());
  return object;
}

eng::GameObject* MakeBoltManager(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("BoltManager", parent);
  auto* bolts = object->AddComponent<BoltManager>();
  // A placed nut rises from the dragged stack to the shaft top at about
  // 5 units a second: 0.2 s for the bottom nut, 0.03 s more for each place
  // higher in the stack (0.15 further to travel).
  bolts->durationTopList = {0.2f, 0.23f, 0.26f, 0.29f, 0.32f};
  // A nut leaving place g takes as long as one screwing down to it.
  bolts->durationTopReverseList = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
  for (int capacity = 0; capacity <= kLargestCapacity; ++capacity)
    bolts->boltTopEulerValues.push_back(ShaftTopHeight(capacity));
  return object;
}

eng::GameObject* MakeTimingHandler(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("DurationAndRotationHandler", parent);
  object->AddComponent<DurationAndRotationHandler>();
  return object;
}

eng::GameObject* MakeFailureManager(eng::Transform* parent) {
  eng::GameObject* object = eng::NewGameObject("FailureManager", parent);
  object->AddComponent<FailureManager>();
  return object;
}

}  // namespace cv
