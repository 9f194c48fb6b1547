// The spawn sequence, random and shuffled stacks, restored sets, the safety
// spawn and the pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/board/failure_manager.h"
#include "game/board/level_design.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/nut_pool_manager.h"
#include "game/board/nuts.h"
#include "game/board/touch_handler.h"
#include "game/core/int_array_pref.h"
#include "game/core/level_pref_key.h"
#include "game/level/level_design_data.h"
#include "game/scene/stack_layout.h"
#include "game/screens/pop_up_manager.h"
#include "stack_scene_fixture.h"

namespace cv::test {
namespace {

using Ids = std::vector<int>;

// Long enough for a dealt stack to reach its slot (0.25 s).
constexpr double kDealSeconds = 0.3;

// Replaces the level's sequence with one entry per stack. The ids are moved out, so the list
// passed in is used up.
void Sequence(LevelDesignData& level, std::vector<Ids> entries) {
  level.nutIdsHandler.clear();
  for (Ids& ids : entries) level.nutIdsHandler.push_back({std::move(ids)});
}

class SpawnerTest : public StackSceneTest {
 public:
  // Deals one set and waits until it has landed. Tests that look at stacks in flight call the
  // spawner directly instead.
  void Deal() {
    Spawner().Spawner();
    RunSeconds(kDealSeconds);
  }
  // Returns a copy, so a result kept from before a placement or a new deal can still be compared
  // afterwards.
  std::vector<NutControl*> Offered() { return FailureManager::Instance()->nutControls; }
  // Writes what a slot would have saved, under the key built from its own id. It has to run after
  // Build, which makes the slots, and before the deal that restores them.
  void SaveSlot(const NutPoint* slot, const Ids& ids) {
    IntArrayPref::Set(LevelPrefKey::ForSaveId(slot->prefsId, "nutPoint"), ids);
  }
};

TEST_F(SpawnerTest, SequenceIsDealtLeftRightCenterThenRandomStacksFollow) {
  // Three of the four entries go to the first set. The second deal gives the last one to the left
  // slot, so right and center must fall back to random stacks.
  Build({}, [](LevelDesignData& level) { Sequence(level, {{1}, {2, 2}, {3, 0, 3}, {4, 1}}); });
  Deal();
  EXPECT_EQ(Colors(StackIn("left")), (Ids{1}));
  EXPECT_EQ(Colors(StackIn("right")), (Ids{2, 2}));
  EXPECT_EQ(Colors(StackIn("center")), (Ids{3, 0, 3}));
  EXPECT_EQ(Offered(), (std::vector<NutControl*>{StackIn("left"), StackIn("right"), StackIn("center")}));
  EXPECT_EQ(Spawner().numberOfSpawn, 3);
  EXPECT_TRUE(Slot("left")->isItFull);

  Deal();
  EXPECT_EQ(Colors(StackIn("left")), (Ids{4, 1}));
  for (const char* slot : {"right", "center"}) {
    const Ids colors = Colors(StackIn(slot));
    EXPECT_GE(colors.size(), 1u) << slot;
    EXPECT_LE(colors.size(), 4u) << slot;
    for (int id : colors) EXPECT_TRUE(id >= 0 && id <= 2) << slot << " got colour " << id;
  }
}

TEST_F(SpawnerTest, StackReachesItsSlotInAQuarterSecondAndOnlyThenIsOffered) {
  Build({}, [](LevelDesignData& level) { Sequence(level, {{1}}); });
  Spawner().Spawner();
  // 0.2 s is just short of the quarter-second flight, and the next 0.1 s carries the stack past
  // its end. Until it lands, the slot is neither full nor holding a stack.
  RunSeconds(0.2);
  EXPECT_EQ(StackIn("left"), nullptr);
  EXPECT_FALSE(Slot("left")->isItFull);
  RunSeconds(0.1);
  ASSERT_NE(StackIn("left"), nullptr);
  EXPECT_EQ(StackIn("left")->transform()->Position(), Slot("left")->transform()->Position());
  EXPECT_EQ(StackIn("left")->nuts->nutCount, 1);
}

TEST_F(SpawnerTest, RandomStacksHoldOneToFourNutsAndNeverFive) {
  Build({});
  std::set<size_t> sizes;
  // A stack is cut to size as it is dealt, before it moves.
  for (int set = 0; set < 40; ++set) {
    Spawner().Spawner();
    for (const NutControl* stack : Offered()) sizes.insert(stack->nuts->listOfAllNuts.size());
  }
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3, 4}));
}

TEST_F(SpawnerTest, TheSameSeedDealsTheSameRandomStacks) {
  Build({});
  auto dealSeeded = [&] {
    // The generator is reset before each deal and not just once, since the first deal uses up
    // draws.
    engine.GetRandom().InitState(12);
    Deal();
    return std::vector<Ids>{Colors(StackIn("left")), Colors(StackIn("right")), Colors(StackIn("center"))};
  };
  const std::vector<Ids> first = dealSeeded();
  EXPECT_EQ(dealSeeded(), first);
}

TEST_F(SpawnerTest, TheSequenceGoesOnFromTheSavedPosition) {
  // Stored before the scene is built. With index 2 the next entries are the third and fourth, so
  // left gets 3 and right gets 4. The index then stops at 4, the length of the sequence, though
  // the center slot still takes a stack.
  engine.GetPrefs().SetInt(LevelPrefKey::ForLevel("currentLevelDesignIndex"), 2);
  Build({}, [](LevelDesignData& level) { Sequence(level, {{1}, {2}, {3}, {4}}); });
  Deal();
  EXPECT_EQ(Colors(StackIn("left")), (Ids{3}));
  EXPECT_EQ(Colors(StackIn("right")), (Ids{4}));
  EXPECT_EQ(Design().currentIndex, 4);
}

TEST_F(SpawnerTest, RestoredSetOffersTheSavedStacksAndTheNextSetFollowsBoth) {
  Build({{5, {}}, {5, {}}});
  SaveSlot(Slot("left"), {1, 2});
  SaveSlot(Slot("center"), {0});
  // The count must match the number of slots saved above. SetPrefsCount turns it into the pending
  // restore that the next deal uses up, which is why the field is 0 afterwards.
  engine.GetPrefs().SetInt(LevelPrefKey::ForLevel("currentNutCount"), 2);
  Spawner().SetPrefsCount();
  EXPECT_EQ(Spawner().prefsControlCount, 2);
  Deal();
  EXPECT_EQ(Colors(StackIn("left")), (Ids{1, 2}));
  EXPECT_EQ(StackIn("right"), nullptr);
  EXPECT_EQ(Colors(StackIn("center")), (Ids{0}));
  EXPECT_EQ(Offered(), (std::vector<NutControl*>{StackIn("left"), StackIn("center")}));
  // Counts the two restored stacks and not a full set of three, so the next set comes after two
  // placements.
  EXPECT_EQ(Spawner().numberOfSpawn, 2);
  EXPECT_EQ(Spawner().prefsControlCount, 0);

  Touch().touchFree = true;
  NutControl* center = StackIn("center");
  DragToBolt("left", 0);
  EXPECT_EQ(Offered(), std::vector<NutControl*>{center});
  DragToBolt("center", 1);
  const std::vector<NutControl*> next = Offered();
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(std::count(next.begin(), next.end(), center), 0);
  EXPECT_EQ(Spawner().numberOfSpawn, 3);
}

TEST_F(SpawnerTest, RestoredCountWithNoSavedStackDealsAFreshSet) {
  Build({});
  // The count claims two stacks, but no slot has saved ids. The deal must warn and fall back to a
  // full fresh set, or the player would be left with nothing to place.
  engine.GetPrefs().SetInt(LevelPrefKey::ForLevel("currentNutCount"), 2);
  Spawner().SetPrefsCount();
  eng::Log::ClearCapture();
  Deal();
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning, "2 stacks were saved on offer but 0 slots"));
  EXPECT_EQ(Offered().size(), 3u);
  EXPECT_EQ(Spawner().numberOfSpawn, 3);
}

// Every way of dealing copies the stack template once its slot's pool is used up.
struct DealCase {
  // The name becomes the test's suffix, and the function starts one way of dealing without waiting
  // for it to land.
  const char* name;
  std::function<void(SpawnerTest&)> deal;
};

class EmptyPoolTest : public SpawnerTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(EmptyPoolTest, GetsANewCopyOfTheStackTemplate) {
  Build({});
  NutControlManager& spawner = Spawner();
  // Emptied after the build, which fills them, so that every stack dealt from here on has to be a
  // new copy.
  for (auto* pool : {&spawner.leftNutControls, &spawner.rightNutControls, &spawner.centerNutControls}) pool->clear();
  GetParam().deal(*this);
  RunSeconds(kDealSeconds);
  for (const char* slot : {"left", "right", "center"}) {
    NutControl* stack = StackIn(slot);
    ASSERT_NE(stack, nullptr) << slot;
    EXPECT_TRUE(stack->gameObject()->ActiveSelf()) << slot;
    EXPECT_GE(stack->nuts->nutCount, 1) << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDeal, EmptyPoolTest,
    ::testing::Values(DealCase{"Default", [](SpawnerTest& t) { t.Spawner().Spawner(); }},
                      DealCase{"Restore",
                               [](SpawnerTest& t) {
                                 for (const char* slot : {"left", "right", "center"}) t.SaveSlot(t.Slot(slot), {2});
                                 // Sets the pending count directly instead of going through the
                                 // stored count. It equals the three slots saved above, so all of
                                 // them are restored.
                                 t.Spawner().prefsControlCount = 3;
                                 t.Spawner().Spawner();
                               }},
                      DealCase{"Shuffle", [](SpawnerTest& t) { t.Spawner().SpawnerForShuffle({0, 1, 2}); }}),
    [](const ::testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

// Replays the spawner's draws on a second generator and compares the results, so changing the
// number or the order of draws in the spawner breaks this test even if the stacks would still look
// right.
TEST_F(SpawnerTest, ShuffledStacksTopTheChosenColourAndDrawInTheDocumentedOrder) {
  Build({}, [](LevelDesignData& level) { level.activeNutIds.activeNutIds = {0, 1, 2, 3}; });
  const Ids chosen = {7, 8, 9};
  engine.GetRandom().InitState(5);
  // The documented draws, replayed on a generator of the same seed.
  eng::Random replay(5);
  std::vector<Ids> expected;
  for (int top : chosen) {
    Ids stack;
    for (int draw = 0; draw < 3; ++draw) {
      // A nut that is left out uses one draw, while one that is kept uses three: keep, colour,
      // replace. The upper bound is exclusive, so Range(0, 4) gives a valid index into the four
      // colours.
      if (replay.Range(0, 2) != 0) continue;
      int color = std::vector<int>{0, 1, 2, 3}[replay.Range(0, 4)];
      if (replay.Range(0, 2) == 0) color = top;
      stack.push_back(color);
    }
    // The chosen colour goes on last without a draw, so a stack holds one to four nuts and ends
    // with that colour even when all three others were left out.
    stack.push_back(top);
    expected.push_back(stack);
  }
  Spawner().SpawnerForShuffle(chosen);
  RunSeconds(kDealSeconds);
  EXPECT_EQ(Colors(StackIn("left")), expected[0]);
  EXPECT_EQ(Colors(StackIn("right")), expected[1]);
  EXPECT_EQ(Colors(StackIn("center")), expected[2]);
  EXPECT_EQ(Offered(), (std::vector<NutControl*>{StackIn("left"), StackIn("right"), StackIn("center")}));
  EXPECT_EQ(Spawner().numberOfSpawn, 3);
}

TEST_F(SpawnerTest, StacksSentAwayParkAndSwitchOff) {
  Build({});
  Deal();
  // Collected before they are sent away, because the slots let go of their stacks at once while
  // the stacks are still moving.
  std::vector<NutControl*> sent = {StackIn("left"), StackIn("right"), StackIn("center")};
  Spawner().MoveOutCurrentNutControls();
  for (const char* slot : {"left", "right", "center"}) EXPECT_EQ(StackIn(slot), nullptr) << slot;
  RunSeconds(0.25);
  for (NutControl* stack : sent) {
    EXPECT_FALSE(stack->gameObject()->ActiveSelf());
    EXPECT_EQ(stack->transform()->Position().z, scene::stacks::kParkingZ);
  }
}

TEST_F(SpawnerTest, SafetySpawnDealsASetAndFreesTouchWhenNoSlotHoldsAStack) {
  Build({});
  ASSERT_FALSE(Touch().touchFree);
  Spawner().prefsControlCount = 2;  // a restore that never came
  Spawner().BugControl();
  // Nothing may be dealt up to 0.65 s. The next wait takes the total to 1.05 s, enough for the
  // delay to run out and the stacks to land.
  RunSeconds(0.65);
  EXPECT_TRUE(Offered().empty());
  RunSeconds(0.1 + kDealSeconds);
  EXPECT_TRUE(Touch().touchFree);
  EXPECT_EQ(Offered().size(), 3u);
  EXPECT_EQ(Spawner().prefsControlCount, 0);
}

TEST_F(SpawnerTest, SafetySpawnLeavesTouchBlockedBehindAPopupAndSkipsAFilledBoard) {
  Build({});
  auto* popUps = eng::NewGameObject("PopUpManager")->AddComponent<PopUpManager>();
  // With the popup open the set is still dealt, but touch must stay blocked until something else
  // frees it.
  popUps->isOpenPopUpBg = true;
  Spawner().BugControl();
  RunSeconds(0.7 + kDealSeconds);
  EXPECT_FALSE(Touch().touchFree);
  const std::vector<NutControl*> dealt = Offered();
  ASSERT_EQ(dealt.size(), 3u);

  // The slots are full now, so a second call must leave the same three stacks on offer, in the
  // same order.
  Spawner().BugControl();
  RunSeconds(0.8);
  EXPECT_EQ(Offered(), dealt);
}

TEST_F(SpawnerTest, AnEmptyPaletteIsLoggedAndNeverCrashes) {
  Build({}, [](LevelDesignData& level) { level.activeNutIds.activeNutIds.clear(); });
  eng::Log::ClearCapture();
  Deal();
  // With no palette there is no colour to draw, but the chosen colour is passed in, so each stack
  // must still end with a 4.
  Spawner().SpawnerForShuffle({4, 4, 4});
  RunSeconds(kDealSeconds);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "the level's palette (\"activeNutIds\") is empty"));
  for (const char* slot : {"left", "right", "center"}) EXPECT_EQ(Colors(StackIn(slot)).back(), 4) << slot;
}

TEST_F(SpawnerTest, SpareNutsComeFromThePoolsThenFromNewCopiesUnderTheirManager) {
  Build({});
  NutControlManager& spawner = Spawner();
  // Points at the last spare nut: the first call returns it and the second finds the pool used up.
  // The copy made then is not added to the pool, but it still has the manager as its parent.
  spawner.poolIndex = static_cast<int>(spawner.nutPool.size()) - 1;
  EXPECT_EQ(spawner.GetNut(), spawner.nutPool.back());
  Nut* copy = spawner.GetNut();
  EXPECT_EQ(std::count(spawner.nutPool.begin(), spawner.nutPool.end(), copy), 0);
  EXPECT_EQ(copy->transform()->Parent(), spawner.transform());

  NutPoolManager& restorePool = *NutPoolManager::Instance();
  EXPECT_EQ(restorePool.listCount, scene::stacks::kSpareNutsForRestore);
  // An index equal to the count is already past the last spare nut, so the very first call has to
  // make a copy.
  restorePool.indexOfThePool = restorePool.listCount;
  Nut* restoreCopy = restorePool.GetNut();
  EXPECT_EQ(std::count(restorePool.listOfAllNuts.begin(), restorePool.listOfAllNuts.end(), restoreCopy), 0);
}

}  // namespace
}  // namespace cv::test
