/*
 * Builds a small playable board in a test engine and plays it with a simulated pointer. Build
 * registers and loads a scene of managers, level design, spawner, touch handler and bolts, then
 * runs frames until the bolts have their nuts; the accessors dereference what that scene creates,
 * so Build comes first. Each pointer call feeds one input state, advances one frame and records
 * the position in pointer_, from which the next carry or release goes on.
 */
#include "stack_scene_fixture.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/hexa.h"
#include "game/board/level_design.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/board/touch_handler.h"
#include "game/level/placed_bolt.h"
#include "game/level/placed_level_design.h"
#include "game/scene/board_layout.h"
#include "game/scene/board_managers.h"
#include "game/scene/bolt_template.h"
#include "game/scene/nut_template.h"
#include "game/scene/scene_camera.h"
#include "game/scene/spawner_content.h"
#include "game/scene/stack_layout.h"
#include "game/services/remote_manager.h"

namespace cv::test {
namespace {

// Even columns two apart: the bolts of the fixture row are not neighbours,
// so a placement starts no flow between them.
constexpr int kFirstColumn = -2;
constexpr int kColumnStep = 2;

// The default ids go in first, so the callback can change or replace them, and LevelDesign is
// added last, beside data that is already final. An empty callback is skipped, since calling it
// would throw.
void MakeLevelDesign(const std::function<void(LevelDesignData&)>& level) {
  eng::GameObject* object = eng::NewGameObject("LevelDesign");
  auto* placed = object->AddComponent<PlacedLevelDesign>();
  placed->data.activeNutIds.activeNutIds = {0, 1, 2};
  if (level) level(placed->data);
  object->AddComponent<LevelDesign>();
}

// Takes x and z from the centre of the cell in row 0 and the height from kSlotY. Columns run -2,
// 0, 2 for the first three bolts, with prefsId 10, 11, 12, so no two bolts share one.
Bolt* MakeFixtureBolt(const BoltSpec& spec, int column, int prefsId) {
  eng::GameObject* object = MakeBolt(spec.capacity, nullptr);
  const eng::Vec3 cell = CellCentre(column, 0);
  object->transform()->SetPosition({cell.x, scene::stacks::kSlotY, cell.z});
  auto* placed = object->GetComponent<PlacedBolt>();
  placed->data.activeNuts.activeNutsIds = spec.nuts;
  placed->data.prefsId = prefsId;
  return object->GetComponent<Bolt>();
}

}  // namespace

// The scene callback keeps its own copies of specs and level. Call this once per test: bolts_ is
// appended to and never cleared, so BoltAt(i) matches specs[i] only after a single build.
void StackSceneTest::Build(std::vector<BoltSpec> specs, std::function<void(LevelDesignData&)> level) {
  engine.RegisterScene(1, "Stacks", [this, specs, level] {
    eng::NewGameObject("RemoteManager")->AddComponent<RemoteManager>();
    scene::BuildSceneCamera();
    MakeColorManager(nullptr);
    MakeBoltManager(nullptr);
    MakeTimingHandler(nullptr);
    MakeFailureManager(nullptr);
    MakeLevelDesign(level);
    scene::BuildSpawner(MakeNut);
    scene::BuildTouchHandler();
    for (size_t i = 0; i < specs.size(); ++i)
      bolts_.push_back(MakeFixtureBolt(specs[i], kFirstColumn + kColumnStep * static_cast<int>(i), 10 + static_cast<int>(i)));
  });
  engine.LoadSceneNow(1);
  // The bolts register, then place their level nuts 0.1 s later.
  RunSeconds(0.2);
}

// Adding 0.5 before the cut rounds to the nearest frame: 0.2 s gives 12.5 and so 12 frames.
// Without it a product just under a whole number would lose a frame.
void StackSceneTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

void StackSceneTest::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

NutControlManager& StackSceneTest::Spawner() { return *NutControlManager::Instance(); }
TouchHandler& StackSceneTest::Touch() { return *TouchHandler::Instance(); }
LevelDesign& StackSceneTest::Design() { return *LevelDesign::Instance(); }

// Any name other than "left" or "right", a misspelt one included, gives the centre slot.
NutPoint* StackSceneTest::Slot(const std::string& which) {
  NutControlManager& spawner = Spawner();
  if (which == "left") return spawner.leftPoint;
  if (which == "right") return spawner.rightPoint;
  return spawner.centerPoint;
}

NutControl* StackSceneTest::StackIn(const std::string& which) { return Slot(which)->activeNutControl; }

Hexa* StackSceneTest::CellOf(size_t index) { return BoltAt(index)->currentHexa; }

// The pointer owns nothing: use it to compare which material a cell wears, not to keep one alive.
const eng::Material* StackSceneTest::CellLook(size_t index) {
  return CellOf(index)->meshRenderer->material().get();
}

std::vector<int> StackSceneTest::Colors(const NutControl* stack) {
  std::vector<int> colors;
  for (const Nut* nut : stack->nuts->listOfAllNuts) colors.push_back(nut->id);
  return colors;
}

void StackSceneTest::Press(eng::Vec2 screen) {
  pointer_ = screen;
  engine.GetInput().FeedPointer(true, screen);
  engine.Frame(kFrame);
}

// Does the same as Press; which of the two a call amounts to depends on whether the pointer was
// already down.
void StackSceneTest::Hold(eng::Vec2 screen) {
  pointer_ = screen;
  engine.GetInput().FeedPointer(true, screen);
  engine.Frame(kFrame);
}

void StackSceneTest::Release(eng::Vec2 screen) {
  pointer_ = screen;
  engine.GetInput().FeedPointer(false, screen);
  engine.Frame(kFrame);
}

eng::Vec2 StackSceneTest::ScreenOf(eng::Vec3 world) const {
  const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

// Needs a held stack. Moves the root by the trigger's remaining distance in x and z, keeping its
// height: with the trigger at x 1, the root at 0.8 and the goal at 3, the root must reach 2.8.
// Taking off the grab offset then gives the point to project.
eng::Vec2 StackSceneTest::PointerCarryingTriggerTo(eng::Vec3 world) {
  const NutControl* stack = Touch().currentNutControl;
  // The root follows the pointer (less the grab offset) at its own depth;
  // the trigger rides with the lifted nuts at a fixed distance from it.
  const eng::Vec3 trigger = stack->nuts->transform()->Position();
  const eng::Vec3 root = stack->transform()->Position();
  const eng::Vec3 rootGoal = root + eng::Vec3(world.x - trigger.x, 0, world.z - trigger.z);
  return ScreenOf(rootGoal - Touch().offset);
}

// Moves in equal steps from the last pointer position; with 8 frames each step is an eighth and
// the eighth lands on the goal. The two settling calls make it 10 frames in all. A failed ASSERT
// leaves only this function, so callers carry on after it.
void StackSceneTest::CarryTriggerTo(eng::Vec3 world, int frames) {
  ASSERT_NE(Touch().currentNutControl, nullptr);
  const eng::Vec2 from = pointer_;
  const eng::Vec2 to = PointerCarryingTriggerTo(world);
  for (int i = 1; i <= frames; ++i) Hold(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  // The depth the pointer is read at follows the stack: settle on the spot.
  Hold(to);
  Hold(to);
}

// If the slot is empty and nothing was grabbed, both sides are null and the comparison passes; the
// null check in CarryTriggerTo then reports it.
void StackSceneTest::PickUpAndCarryToBolt(const std::string& slot, size_t index) {
  Press(ScreenOf(Slot(slot)->transform()->Position()));
  ASSERT_EQ(Touch().currentNutControl, StackIn(slot)) << "the stack in the " << slot << " slot was not picked up";
  CarryTriggerTo(BoltAt(index)->transform()->Position());
}

void StackSceneTest::ReleaseHere() { Release(pointer_); }

// Runs just the one release frame after the carry, so a test that looks at later effects must run
// more frames itself.
void StackSceneTest::DragToBolt(const std::string& slot, size_t index) {
  PickUpAndCarryToBolt(slot, index);
  ReleaseHere();
}

}  // namespace cv::test
