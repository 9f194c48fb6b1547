/*
 * Sets up the stacks the player drags and the handler that picks them up. The spawner gets three
 * slots, a pool of parked stacks for each, spare nuts, and templates for making more; a second
 * manager holds its own spare nuts for restored bolts. Slots and touch handler must agree on
 * kSlotLayer, or the touch ray no longer finds the slots.
 */
#include "game/scene/spawner_content.h"

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nut_pool_manager.h"
#include "game/board/touch_handler.h"
#include "game/scene/stack_layout.h"
#include "game/scene/stack_template.h"

namespace cv::scene {
namespace {

using namespace stacks;

NutPoint* MakeSlot(const std::string& name, eng::Vec3 at, int saveId) {
  eng::GameObject* object = eng::NewGameObject(name);
  object->tag = "NutPoint";
  object->layer = kSlotLayer;
  object->transform()->SetPosition(at);
  auto* slot = object->AddComponent<NutPoint>();
  slot->prefsId = saveId;
  auto* collider = object->AddComponent<eng::BoxCollider>();
  // The centre below works out at 0.9 / 2 - 0.15 = 0.3, so the box runs from 0.15 under the slot
  // to 0.75 above it, around nuts resting at heights 0 to 0.6.
  collider->size = kSlotColliderSize;
  // The box stands on the slot, around the stack it offers.
  collider->center = {0, kSlotColliderSize.y / 2 - kNutSpacing, 0};
  slot->collider = collider;
  return slot;
}

// The stacks of a pool all start switched off at one parking place, which keeps the slot's x and y
// and takes z = -0.9: for the left slot, (-0.58, 2.4, -0.9).
std::vector<NutControl*> MakePool(eng::Transform* parent, const eng::Template& nutTemplate, eng::Vec3 slot) {
  std::vector<NutControl*> pool;
  for (int i = 0; i < kStacksPerSlotPool; ++i)
    pool.push_back(MakeStack(parent, nutTemplate, ParkingUnder(slot))->GetComponent<NutControl>());
  return pool;
}

std::vector<Nut*> MakeSpareNuts(eng::Transform* parent, const eng::Template& nutTemplate, int count) {
  std::vector<Nut*> nuts;
  for (int i = 0; i < count; ++i) {
    eng::GameObject* nut = nutTemplate(parent);
    nut->SetActive(false);
    nuts.push_back(nut->GetComponent<Nut>());
  }
  return nuts;
}

}  // namespace

void BuildSpawner(const eng::Template& nutTemplate) {
  eng::GameObject* object = eng::NewGameObject("NutControlManager");
  auto* spawner = object->AddComponent<NutControlManager>();
  spawner->leftPoint = MakeSlot("LeftNutPoint", kLeftSlot, kLeftSlotId);
  spawner->rightPoint = MakeSlot("RightNutPoint", kRightSlot, kRightSlotId);
  spawner->centerPoint = MakeSlot("CenterNutPoint", kCenterSlot, kCenterSlotId);
  // Listed left, right, centre, which is not the order of the save ids: index 1 is the right slot,
  // whose id is 2.
  spawner->listOfAllNutPoints = {spawner->leftPoint, spawner->rightPoint, spawner->centerPoint};
  spawner->leftNutControls = MakePool(object->transform(), nutTemplate, kLeftSlot);
  spawner->rightNutControls = MakePool(object->transform(), nutTemplate, kRightSlot);
  spawner->centerNutControls = MakePool(object->transform(), nutTemplate, kCenterSlot);
  spawner->nutTemplate = nutTemplate;
  // Stacks made later from this template park under the centre slot, whichever slot they are for.
  spawner->stackTemplate = StackTemplate(nutTemplate, ParkingUnder(kCenterSlot));
  spawner->nutPool = MakeSpareNuts(object->transform(), nutTemplate, kSpareNutsForLevelStart);

  eng::GameObject* poolObject = eng::NewGameObject("NutPoolManager");
  auto* restorePool = poolObject->AddComponent<NutPoolManager>();
  restorePool->nutTemplate = nutTemplate;
  restorePool->listOfAllNuts = MakeSpareNuts(poolObject->transform(), nutTemplate, kSpareNutsForRestore);
}

void BuildTouchHandler() {
  auto* touch = eng::NewGameObject("TouchHandler")->AddComponent<TouchHandler>();
  // A mask holds one bit per layer, so layer 9 becomes 1 << 9 = 512.
  touch->layerMask = 1u << kSlotLayer;
  touch->beginOffset = {0, kLiftY, 0};
}

}  // namespace cv::scene
