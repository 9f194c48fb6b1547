/*
 * Assembles a bolt as a tree of game objects. MakeBolt checks the capacity, puts the record and
 * rule components on the root, then calls the Add functions, which make the children and link
 * their components with the Bolt; the Bolt must therefore exist before they run. Looks and meshes
 * come from the shared BoardLooks and BoardMeshes, while objects and colliders are made anew for
 * each bolt. BoltTemplates wraps MakeBolt once per capacity, to be run later with a parent.
 */
#include "game/scene/bolt_template.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/bolt_prefs.h"
#include "game/board/find_neighbor_bolt.h"
#include "game/board/hexa.h"
#include "game/board/hexa_grid.h"
#include "game/board/screw_part.h"
#include "game/level/level_editor.h"
#include "game/level/placed_bolt.h"
#include "game/obstacles/bolt_coin_system.h"
#include "game/obstacles/bolt_rewarded_system.h"
#include "game/obstacles/bolt_target_system.h"
#include "game/obstacles/key_model.h"
#include "game/obstacles/lock_system_for_bolt.h"
#include "game/scene/board_layout.h"
#include "game/scene/board_looks.h"
#include "game/scene/board_meshes.h"

namespace cv {
namespace {

constexpr float kTriggerHeight = 0.3f;  // around the cell's top face

eng::GameObject* Child(const char* name, eng::Transform* parent, eng::Vec3 localPosition = eng::Vec3{0.0f}) {
  eng::GameObject* object = eng::NewGameObject(name, parent);
  object->transform()->SetLocalPosition(localPosition);
  return object;
}

eng::CylinderCollider* Trigger(eng::GameObject* object, float radius) {
  auto* trigger = object->AddComponent<eng::CylinderCollider>();
  trigger->isTrigger = true;
  trigger->radius = radius;
  trigger->height = kTriggerHeight;
  return trigger;
}

Hexa* AddCell(Bolt* bolt) {
  const BoardLooks& looks = BoardLooks::Current();
  eng::GameObject* object = Child("Hexa", bolt->transform(), {0, kCellTopHeight, 0});
  object->tag = "Hexa";
  auto* cell = object->AddComponent<Hexa>();
  // The link goes both ways: the cell points back at its bolt here, and MakeBolt stores the
  // returned cell in currentHexa.
  cell->activeBolt = bolt;
  cell->meshRenderer = object->AddComponent<eng::MeshRenderer>();
  cell->meshRenderer->mesh = BoardMeshes::Current().cell;
  cell->activeMat = looks.cellActive;
  cell->disabledMat = looks.cellNormal;
  cell->redMat = looks.cellRed;
  cell->tutorialMat = looks.cellTutorial;
  cell->boosterMat = looks.cellBooster;
  cell->boosterSelected = looks.cellBoosterSelected;
  // A cell starts in its normal look. This reads disabledMat back, so it has to follow the
  // assignment above.
  cell->meshRenderer->materials = {cell->disabledMat};
  cell->collider = Trigger(object, kCellTriggerRadius);
  return cell;
}

ScrewPart* AddShaft(Bolt* bolt, int capacity) {
  const BoardLooks& looks = BoardLooks::Current();
  eng::GameObject* object = Child("ScrewPart", bolt->transform());
  auto* shaft = object->AddComponent<ScrewPart>();
  shaft->meshRenderer = object->AddComponent<eng::MeshRenderer>();
  // The threaded mesh is what is seen; the shadow uses the plain prism of the same capacity, which
  // has far simpler geometry.
  shaft->meshRenderer->mesh = BoardMeshes::Current().shaft[capacity];
  shaft->meshRenderer->shadowMesh = BoardMeshes::Current().shaftShadow[capacity];
  shaft->defaultMaterial = looks.shaftDefault;
  shaft->selectedMaterial = looks.shaftSelected;
  shaft->tutorialMat = looks.shaftTutorial;
  shaft->meshRenderer->materials = {shaft->defaultMaterial};
  return shaft;
}

FindNeighborBolt* AddNeighborFinder(Bolt* bolt) {
  eng::GameObject* object = Child("NeighborFinder", bolt->transform(), {0, kCellTopHeight, 0});
  // This trigger has the same height and thickness as the cells' own, so for bolts on the same
  // plane only the horizontal distance decides whether they touch.
  Trigger(object, kNeighborReach);
  auto* finder = object->AddComponent<FindNeighborBolt>();
  finder->parentBolt = bolt;
  return finder;
}

void AddPickCollider(Bolt* bolt, int capacity) {
  eng::GameObject* object = Child("PickCollider", bolt->transform(), {0, kCellTopHeight, 0});
  // The layer is set on a child of its own, so a ray masked to it meets this cylinder and not the
  // cell's trigger at the same spot.
  object->layer = kBoltPickLayer;
  auto* solid = object->AddComponent<eng::CylinderCollider>();
  solid->radius = kCellTriggerRadius;
  // Spans from the cell's top face to where nuts enter: for capacity 5 that is 0.468 + 0.33 =
  // 0.798. The centre is raised by half of it, 0.399, so the cylinder stands on the cell instead
  // of sinking into it.
  solid->height = ShaftTopHeight(capacity) - kCellTopHeight;
  solid->center = {0, solid->height / 2, 0};
  solid->SetEnabled(false);
  // The bolt keeps the pointer because the collider is off for now and has to be reached again to
  // switch it on.
  bolt->colliders.push_back(solid);
}

// The special cells start hidden: a bolt shows the one its record asks for.
template <class T>
T* Hidden(const char* name, Bolt* bolt) {
  eng::GameObject* object = Child(name, bolt->transform());
  // Switched off before the component is added, so the component is never attached to an active
  // object. The key below keeps the same order.
  object->SetActive(false);
  return object->AddComponent<T>();
}

void AddSpecialCells(Bolt* bolt, int capacity) {
  bolt->lockSystemForBolt = Hidden<LockSystemForBolt>("Lock", bolt);
  // Not made through Hidden, because the key needs a position: 0.15 above the shaft's entry, which
  // is y 0.618 for capacity 5.
  eng::GameObject* key = Child("Key", bolt->transform(), {0, ShaftTopHeight(capacity) + 0.15f, 0});
  key->SetActive(false);
  bolt->keyModel = key->AddComponent<KeyModel>();
  bolt->boltRwSystem = Hidden<BoltRewardedSystem>("AdCell", bolt);
  bolt->boltTargetSystem = Hidden<BoltTargetSystem>("TargetCell", bolt);
  bolt->boltCoinSystem = Hidden<BoltCoinSystem>("CoinCell", bolt);
}

// The result indexes the shaft meshes, which are made only for capacities 2 to 5. A request of 0
// or 9 thus becomes 5 instead of picking an empty slot or reading past the array.
int ValidCapacity(int capacity) {
  return capacity >= kSmallestCapacity && capacity <= kLargestCapacity ? capacity : kLargestCapacity;
}

}  // namespace

eng::GameObject* MakeBolt(int requestedCapacity, eng::Transform* parent) {
  const int capacity = ValidCapacity(requestedCapacity);
  eng::GameObject* object = eng::NewGameObject("Bolt " + std::to_string(capacity), parent);
  auto* placed = object->AddComponent<PlacedBolt>();
  // The id is written to both the component and its level record, so the two start out equal.
  placed->objectId = BoltObjectId(capacity);
  placed->data.objectId = BoltObjectId(capacity);
  // A plain cast, so BoltType's values have to equal the capacities they stand for.
  placed->data.boltType = static_cast<BoltType>(capacity);
  object->AddComponent<HexaGrid>();

  auto* bolt = object->AddComponent<Bolt>();
  bolt->boltPrefs = object->AddComponent<BoltPrefs>();
  bolt->maxCount = capacity;
  // The cell comes first: a key flying to a locked bolt lands on its first child.
  bolt->currentHexa = AddCell(bolt);
  bolt->screwPart = AddShaft(bolt, capacity);
  bolt->findNeighborBolt = AddNeighborFinder(bolt);
  AddPickCollider(bolt, capacity);
  AddSpecialCells(bolt, capacity);
  return object;
}

std::vector<LevelTemplate> BoltTemplates() {
  std::vector<LevelTemplate> templates;
  // Each maker captures its capacity by value, so it still holds the right number when it is
  // called after the loop has ended.
  for (int capacity = kSmallestCapacity; capacity <= kLargestCapacity; ++capacity)
    templates.push_back(
        {BoltObjectId(capacity), [capacity](eng::Transform* parent) { return MakeBolt(capacity, parent); }});
  return templates;
}

}  // namespace cv
