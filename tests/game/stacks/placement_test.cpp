// Dragging a stack over the board: cell highlight and red in both placement
// modes, acceptance and refusal, the return flight, and the placement
// sequence that screws the nuts on.
#include <gtest/gtest.h>

#include "engine/remote/remote_values.h"
#include "engine/tween/tween.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/failure_manager.h"
#include "game/board/hexa.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/board/touch_handler.h"
#include "game/level/level_design_data.h"
#include "game/scene/board_layout.h"
#include "game/scene/stack_layout.h"
#include "stack_scene_fixture.h"

namespace cv::test {
namespace {

using Ids = std::vector<int>;

enum class Look { Normal, Highlighted, Red };

// Used in failure messages. The final return covers a value outside the enum, since the switch has
// no default.
const char* Name(Look look) {
  switch (look) {
    case Look::Normal:
      return "normal";
    case Look::Highlighted:
      return "highlighted";
    case Look::Red:
      return "red";
  }
  return "?";
}

class PlacementTest : public StackSceneTest {
 public:
  // A board of the given bolts with touch free and a dealt set, whose left
  // stack has `leftSize` nuts of colour 3.
  void Ready(std::vector<BoltSpec> bolts, int leftSize, bool secondMode = false) {
    // Set before the board is built, so the scene comes up with the chosen placement mode already
    // in place.
    eng::RemoteValues::Current().Set("second_mode", secondMode);
    Build(std::move(bolts), [leftSize](LevelDesignData& level) {
      // Entries are dealt left, right, center. Ids(leftSize, 3) uses round brackets, so a size of
      // 4 gives four nuts of colour 3, while the other two stacks get one nut of colour 4 each.
      level.nutIdsHandler = {{Ids(leftSize, 3)}, {{4}}, {{4}}};
    });
    Touch().touchFree = true;
    Spawner().Spawner();
    // Stacks take a quarter of a second to reach their slots, and a slot gives its stack to the
    // helpers only after that.
    RunSeconds(0.3);
  }

  // Takes a look as shown only when the hexa's flag and the cell's material agree. If a flag is
  // set but the material does not match, it falls through and fails the expectation, so every
  // caller also checks that the two have not drifted apart.
  Look LookOf(size_t cell) {
    const Hexa* hexa = CellOf(cell);
    if (hexa->isItActive && CellLook(cell) == hexa->activeMat.get()) return Look::Highlighted;
    if (hexa->isRed && CellLook(cell) == hexa->redMat.get()) return Look::Red;
    EXPECT_FALSE(hexa->isItActive || hexa->isRed) << "the cell's flags and look disagree";
    EXPECT_EQ(CellLook(cell), hexa->disabledMat.get());
    return Look::Normal;
  }
  // The bolt that a release would go to, or null when the stack over the board has no valid
  // target.
  Bolt* Target() { return BoltManager::Instance()->activeBolt; }
};

// One drop of a stack on a single bolt: the mode and sizes going in, then the look while hovering
// and whether the release is accepted.
struct DropCase {
  const char* name;
  bool secondMode;
  int capacity;
  int nutsOnBolt;
  int stackSize;
  Look look;
  bool accepted;
};

class DropTest : public PlacementTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, CellShowsWhetherTheStackFitsAndReleaseAcceptsOrSendsItBack) {
  const DropCase& c = GetParam();
  // The bolt's nuts have colour 1 and the stack's have colour 3, so acceptance in these cases
  // depends on room and mode and not on matching colours.
  Ready({{c.capacity, Ids(c.nutsOnBolt, 1)}}, c.stackSize, c.secondMode);
  NutControl* stack = StackIn("left");
  PickUpAndCarryToBolt("left", 0);
  EXPECT_EQ(LookOf(0), c.look) << "got " << Name(LookOf(0));
  EXPECT_EQ(Target(), c.look == Look::Highlighted ? BoltAt(0) : nullptr);

  ReleaseHere();
  // Long enough for the largest accepted stack: nuts start a tenth of a second apart, so the fifth
  // starts at 0.4 s and has been counted by 0.5 s. A refused stack has also finished its flight
  // home by then.
  RunSeconds(0.5);
  const std::vector<NutControl*>& offered = FailureManager::Instance()->nutControls;
  if (c.accepted) {
    EXPECT_EQ(BoltAt(0)->activeNutsCount, c.nutsOnBolt + c.stackSize);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), stack), 0);
    EXPECT_EQ(Slot("left")->activeNutControl, nullptr);
    EXPECT_EQ(Look::Normal, LookOf(0));
  } else {
    EXPECT_EQ(BoltAt(0)->activeNutsCount, c.nutsOnBolt);
    // Exact equality is meant: the flight must end on the slot's own position, with the nuts back
    // at zero offset inside the stack, or the next pick-up would start displaced.
    EXPECT_EQ(stack->transform()->Position(), Slot("left")->transform()->Position());
    EXPECT_EQ(stack->nuts->transform()->LocalPosition(), eng::Vec3(0));
    EXPECT_TRUE(Slot("left")->isItFull);
    EXPECT_EQ(StackIn("left"), stack);
    // Its trigger has left the cell on the way home.
    EXPECT_EQ(Look::Normal, LookOf(0));
  }
  EXPECT_EQ(Target(), nullptr);
  EXPECT_EQ(Touch().currentNutControl, nullptr);
}

// In the first mode a bolt must be empty, so one nut on a capacity of 5 refuses even a single nut.
// In the second mode the sum counts: 3 + 2 fits into 5, but 4 + 2 does not. Red is shown in both
// modes when an empty bolt is too small for the stack, as with 4 nuts on a capacity of 3, while an
// occupied bolt that refuses shows nothing.
INSTANTIATE_TEST_SUITE_P(
    BothModes, DropTest,
    ::testing::Values(DropCase{"FirstEmptyBoltLargeEnough", false, 5, 0, 4, Look::Highlighted, true},
                      DropCase{"FirstExactFit", false, 3, 0, 3, Look::Highlighted, true},
                      DropCase{"FirstTooSmallTurnsRed", false, 3, 0, 4, Look::Red, false},
                      DropCase{"FirstOccupiedShowsNothing", false, 5, 1, 1, Look::Normal, false},
                      DropCase{"SecondRoomForTheStack", true, 5, 3, 2, Look::Highlighted, true},
                      DropCase{"SecondNoRoomShowsNothing", true, 5, 4, 2, Look::Normal, false},
                      DropCase{"SecondTooSmallTurnsRed", true, 3, 0, 4, Look::Red, false},
                      DropCase{"SecondFullStackOnEmptyBolt", true, 5, 0, 5, Look::Highlighted, true}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(PlacementTest, ABusyBoltRefusesEvenWhenHighlighted) {
  Ready({{5, {}}}, 2);
  PickUpAndCarryToBolt("left", 0);
  ASSERT_EQ(LookOf(0), Look::Highlighted);
  // The bolt turns busy after the highlight was given, so the release has to check again and
  // cannot rely on the look of the cell.
  BoltAt(0)->isItContinuous = true;
  ReleaseHere();
  EXPECT_EQ(Slot("left")->isItFull, true);
  EXPECT_EQ(Touch().currentNutControl, nullptr);
  // The highlight stays until the returning stack's trigger leaves the cell.
  EXPECT_EQ(LookOf(0), Look::Highlighted);
  RunSeconds(0.3);
  EXPECT_EQ(BoltAt(0)->activeNutsCount, 0);
  EXPECT_EQ(LookOf(0), Look::Normal);
}

TEST_F(PlacementTest, MovingOnToAnotherCellMovesTheOneHighlight) {
  Ready({{5, {}}, {5, {}}}, 2);
  PickUpAndCarryToBolt("left", 0);
  ASSERT_EQ(LookOf(0), Look::Highlighted);
  // The stack is carried on without a release, so the first cell has to give up its highlight and
  // its target to the second.
  CarryTriggerTo(BoltAt(1)->transform()->Position());
  EXPECT_EQ(LookOf(0), Look::Normal);
  EXPECT_EQ(LookOf(1), Look::Highlighted);
  EXPECT_EQ(Target(), BoltAt(1));
  ReleaseHere();
  RunSeconds(0.5);
  EXPECT_EQ(BoltAt(0)->activeNutsCount, 0);
  EXPECT_EQ(BoltAt(1)->activeNutsCount, 2);
}

TEST_F(PlacementTest, PickingUpAReturningStackStopsItsFlightWhereItIs) {
  // Four nuts on a capacity of 3 are refused, which is what starts the flight back.
  Ready({{3, {}}}, 4);
  NutControl* stack = StackIn("left");
  DragToBolt("left", 0);
  // Few enough frames to catch the stack in mid-flight. The assertion below stops the test if a
  // change in speed makes it arrive sooner.
  RunFrames(4);
  const eng::Vec3 caught = stack->transform()->Position();
  ASSERT_NE(caught, Slot("left")->transform()->Position()) << "the stack should still be flying";
  Press(ScreenOf(Slot("left")->transform()->Position()));
  EXPECT_EQ(Touch().currentNutControl, stack);
  EXPECT_FALSE(stack->goBackTween.IsActive());
  EXPECT_FALSE(Slot("left")->isItFull);
  const eng::Vec3 held = stack->transform()->Position();
  // The pointer stays where it was pressed, so a held stack must not move at all. It keeps its
  // distance from the pointer and does not jump to it or to the slot.
  Hold(ScreenOf(Slot("left")->transform()->Position()));
  Hold(ScreenOf(Slot("left")->transform()->Position()));
  EXPECT_EQ(stack->transform()->Position(), held);
  EXPECT_NE(held, Slot("left")->transform()->Position());
}

TEST_F(PlacementTest, TheThirdPlacementBringsTheNextSetWhileItsNutsScrewOn) {
  Ready({{5, {}}, {5, {}}, {5, {}}}, 1);
  // A copy, taken because the manager's own list changes with each placement. It is in dealing
  // order, so index 2 is the center stack, the one left after left and right are placed.
  const std::vector<NutControl*> first = FailureManager::Instance()->nutControls;
  DragToBolt("left", 0);
  EXPECT_EQ(Spawner().numberOfSpawn, 2);
  DragToBolt("right", 1);
  EXPECT_EQ(Spawner().numberOfSpawn, 1);
  EXPECT_EQ(FailureManager::Instance()->nutControls, std::vector<NutControl*>{first[2]});
  DragToBolt("center", 2);
  const std::vector<NutControl*> next = FailureManager::Instance()->nutControls;
  ASSERT_EQ(next.size(), 3u);
  for (NutControl* stack : next) EXPECT_EQ(std::count(first.begin(), first.end(), stack), 0);
  // The counter goes 3, 2, 1 and is back at 3 as soon as the last stack is placed, without waiting
  // for its nuts.
  EXPECT_EQ(Spawner().numberOfSpawn, 3);
  EXPECT_TRUE(BoltAt(2)->isItContinuous) << "the third stack's nut is still screwing on";
  RunSeconds(0.3);
  EXPECT_NE(StackIn("left"), nullptr);
  EXPECT_NE(StackIn("center"), nullptr);
}

// Capacity 5, empty: each nut rises to the top of the shaft (durationTopList
// at its count below) and screws down for durationList at its place.
TEST_F(PlacementTest, NutsScrewOnATenthApartAndTheBoltIsBusyUntilTheLastIsDown) {
  Ready({{5, {}}}, 3);
  NutControl* stack = StackIn("left");
  // Copied before the drop so that the order on the bolt can be compared with the order in the
  // stack.
  const std::vector<Nut*> nuts = stack->nuts->listOfAllNuts;
  DragToBolt("left", 0);
  Bolt* bolt = BoltAt(0);
  EXPECT_TRUE(bolt->isItContinuous);
  EXPECT_EQ(bolt->activeNutsCount, 1);
  RunSeconds(0.1);
  EXPECT_EQ(bolt->activeNutsCount, 2);
  RunSeconds(0.1);
  EXPECT_EQ(bolt->activeNutsCount, 3);
  EXPECT_EQ(bolt->activeNuts, nuts);
  // The last nut started at 0.2 s; the stack waits 0.1 s after it, then for
  // the last nut's rise and screw-down.
  const BoltManager& tables = *BoltManager::Instance();
  const double free = 0.3 + tables.durationList[2] + tables.durationTopList[2];
  // 0.2 s have already run, so they are taken off, and two more frames are left as a margin. The
  // bolt must still be busy here, and the three frames that follow go one frame past the computed
  // moment.
  RunSeconds(free - 0.2 - 2 * kFrame);
  EXPECT_TRUE(bolt->isItContinuous);
  RunFrames(3);
  EXPECT_FALSE(bolt->isItContinuous);
  for (size_t i = 0; i < nuts.size(); ++i) {
    EXPECT_EQ(nuts[i]->transform()->Parent(), bolt->transform());
    // Places are 0.15 apart from a base of -0.24, so the three nuts rest at about -0.24, -0.09 and
    // 0.06.
    EXPECT_NEAR(nuts[i]->transform()->LocalPosition().y, static_cast<float>(i) * 0.15f - 0.24f, 1e-5f);
    EXPECT_EQ(nuts[i]->indexDuration, static_cast<int>(i));
  }
  // The emptied stack is still switched on when the bolt becomes free and goes off only later, so
  // an active stack object does not mean that nuts are still moving.
  EXPECT_TRUE(stack->gameObject()->ActiveSelf());
  RunSeconds(1.0);
  EXPECT_FALSE(stack->gameObject()->ActiveSelf());
}

// The fault this guards against: the returning stack's leaving its cell used
// to clear the dragged stack's target (and un-highlight its bolt).
TEST_F(PlacementTest, AStackFlyingBackNeverTouchesTheDraggedStacksTarget) {
  Ready({{5, {}}, {5, {}}, {5, {}}}, 2);
  NutControl* returning = StackIn("center");
  PickUpAndCarryToBolt("center", 1);
  ASSERT_EQ(LookOf(1), Look::Highlighted);
  // Makes the bolt refuse, so the center stack flies home from a highlighted cell.
  BoltAt(1)->isItContinuous = true;
  ReleaseHere();

  Press(ScreenOf(Slot("right")->transform()->Position()));
  EXPECT_EQ(LookOf(1), Look::Normal) << "a new pick-up takes the board's looks";
  // Kept to two frames so that the returning stack is still inside its cell when the dragged one
  // takes its target.
  for (int frame = 0; frame < 2; ++frame) Hold(PointerCarryingTriggerTo(BoltAt(2)->transform()->Position()));
  ASSERT_EQ(LookOf(2), Look::Highlighted);
  const eng::Vec3 trigger = returning->nuts->transform()->Position();
  const eng::Vec3 cell = BoltAt(1)->transform()->Position();
  // Measures on the x and z axes, ignoring height: the triggers still overlap while their centres
  // are closer than the sum of the two radii. Without this the test could pass without ever
  // reaching the order of events it is about.
  ASSERT_LT(glm::length(eng::Vec2(trigger.x - cell.x, trigger.z - cell.z)),
            scene::stacks::kTriggerRadius + kCellTriggerRadius)
      << "the returning stack must leave its cell after the dragged one took its target";
  RunSeconds(0.3);
  EXPECT_EQ(Target(), BoltAt(2));
  EXPECT_EQ(LookOf(2), Look::Highlighted);
  // Bolt 1 is made free again so that it could take the stack. A release to the wrong target would
  // then show up in the counts instead of being refused.
  BoltAt(1)->isItContinuous = false;
  ReleaseHere();
  RunSeconds(0.5);
  // The dragged stack came from the right slot, which Ready deals with a single nut.
  EXPECT_EQ(BoltAt(2)->activeNutsCount, 1);
  EXPECT_EQ(BoltAt(1)->activeNutsCount, 0);
}

TEST_F(PlacementTest, LeavingAHighlightedCellWhoseTargetIsGoneIsSafe) {
  Ready({{5, {}}}, 2);
  PickUpAndCarryToBolt("left", 0);
  ASSERT_EQ(LookOf(0), Look::Highlighted);
  // Clears the target behind the cell's back, so leaving the cell has to restore its look with no
  // bolt to go by.
  BoltManager::Instance()->activeBolt = nullptr;
  CarryTriggerTo(Slot("left")->transform()->Position());
  EXPECT_EQ(LookOf(0), Look::Normal);
  ReleaseHere();
  RunSeconds(0.3);
  EXPECT_EQ(BoltAt(0)->activeNutsCount, 0);
}

TEST_F(PlacementTest, NothingIsPickedUpWhileTouchIsBlocked) {
  Ready({{5, {}}}, 2);
  // Ready leaves touch free, so it is blocked again only after the stacks have been dealt.
  Touch().touchFree = false;
  Press(ScreenOf(Slot("left")->transform()->Position()));
  EXPECT_EQ(Touch().currentNutControl, nullptr);
  EXPECT_TRUE(Slot("left")->isItFull);
}

}  // namespace
}  // namespace cv::test
