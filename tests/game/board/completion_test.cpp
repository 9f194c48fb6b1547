// Bolt completion: the check, the emptying, the spin-up and the flight to
// the goal counter, with their timing.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/goals/combo.h"
#include "game/goals/combo_manager.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"
#include "game/level/bolt_data.h"
#include "game/obstacles/lock_system_for_bolt.h"
#include "tests/game/board/board_fixture.h"

namespace cv::test {
namespace {

using Completion = BoardFixture;

// The nuts standing before a red one arrives, and whether that arrival completes the bolt.
struct Arrival {
  std::vector<int> before;
  bool completes;
};

class ThirdNut : public BoardFixture, public ::testing::WithParamInterface<Arrival> {};

TEST_P(ThirdNut, CompletesACapacityThreeBoltOnlyWhenItIsOneColour) {
  Bolt* bolt = Board({{.capacity = 3, .nuts = GetParam().before}})[0];
  Arrive(bolt, R);
  EXPECT_EQ(bolt->isItSuccess, GetParam().completes);
  EXPECT_TRUE(bolt->isItFull);
  // On completion the colour moves from boltId to completedId, and boltId goes back to -1. Without
  // completion boltId is the colour of the new top nut and completedId stays -1.
  EXPECT_EQ(bolt->boltId, GetParam().completes ? -1 : R);
  EXPECT_EQ(bolt->completedId, GetParam().completes ? R : -1);
  EXPECT_EQ(bolt->activeNutsCount, 3);  // emptied only when the last nut has landed
}

// The mixed case ends as Y, R, R: the upper two match, so only a check that reaches the bottom nut
// rejects it.
INSTANTIATE_TEST_SUITE_P(OneColourOrMixed, ThirdNut, ::testing::Values(Arrival{{R, R}, true}, Arrival{{Y, R}, false}));

TEST_F(Completion, SpinsTheNutsUpTopFirstThenSendsThemToTheCounter) {
  Bolt* bolt = Board({{.nuts = {R, R, R, R}}})[0];
  Arrive(bolt, R);
  // Copied before CompletedBolt, which empties activeNuts.
  const std::vector<Nut*> topFirst(bolt->activeNuts.rbegin(), bolt->activeNuts.rend());
  const int goalBefore = rainbow->currentGoalCount;

  // The test makes this call itself because Arrive only adds the nut; in these tests nothing else
  // reports that it has landed.
  bolt->CompletedBolt();
  EXPECT_TRUE(bolt->activeNuts.empty());
  EXPECT_FALSE(bolt->isItFull);
  EXPECT_EQ(bolt->completedNuts, topFirst);

  // 0.06 s, then one nut every 0.05 s, top first: 0.2, 0.16, ... 0.04 s,
  // turning by -288, -576, ... -1440 degrees.
  Run(0.06 + 4 * 0.05 + kFrame);
  const float spins[] = {288, 576, 864, 1152, 1440};
  const float times[] = {0.2f, 0.16f, 0.12f, 0.08f, 0.04f};
  for (int i = 0; i < 5; ++i) {
    const ObjectRotator* rotator = topFirst[i]->objectRotator;
    EXPECT_FLOAT_EQ(rotator->targetRotation, -spins[i]) << i;
    // The speed is the angle over the time: the first nut turns at -288 / 0.2 = -1440 degrees per
    // second, the last at -1440 / 0.04 = -36000.
    EXPECT_NEAR(rotator->rotationSpeed, -spins[i] / times[i], 1e-2) << i;
  }
  EXPECT_EQ(rainbow->currentGoalCount, goalBefore);

  // The counter follows 0.02 s after the last nut's 0.04 s spin minus 0.05.
  const double counted = RunUntil([&] { return rainbow->currentGoalCount != goalBefore; }, 1);
  EXPECT_NEAR(counted, 0.05 + 0.02, 3 * kFrame);
  // The counter drops by the whole set in one step, not nut by nut.
  EXPECT_EQ(rainbow->currentGoalCount, goalBefore - 5);
  // The flag outlasts the emptying and is cleared only with the count.
  EXPECT_FALSE(bolt->isItSuccess);
  for (const Nut* nut : topFirst) {
    EXPECT_EQ(nut->transform()->Parent(), GoalManager::Instance()->goalUiParent);
    EXPECT_FLOAT_EQ(nut->transform()->LocalScale().x, 2.51524f);
  }

  // Scatter, a short pause, then 0.35 s to the rainbow counter: off there.
  Run(0.1 + 0.2 + 0.35 + 2 * kFrame);
  for (const Nut* nut : topFirst) EXPECT_FALSE(nut->gameObject()->ActiveSelf());
}

TEST_F(Completion, ASmallBoltUsesTheUpperEntriesOfTheSpinUpTable) {
  Bolt* bolt = Board({{.capacity = 2, .nuts = {G}}})[0];
  Arrive(bolt, G);
  bolt->CompletedBolt();
  Run(0.06 + 0.05 + kFrame);
  // A bolt of two reads the last two times, 0.08 and 0.04 s, while the angles still start at 288.
  // That gives -3600 and -14400 degrees per second.
  EXPECT_NEAR(bolt->completedNuts[0]->objectRotator->rotationSpeed, -288 / 0.08f, 1e-2);
  EXPECT_NEAR(bolt->completedNuts[1]->objectRotator->rotationSpeed, -576 / 0.04f, 1e-2);
}

TEST_F(Completion, ANutWithNoCounterGrowsAndShrinksAway) {
  // The only counter is the rainbow one, so switching the mode off leaves green without any.
  GoalManager::Instance()->enableRainbowMode = false;
  Bolt* bolt = Board({{.capacity = 2, .nuts = {G}}})[0];
  Arrive(bolt, G);
  bolt->CompletedBolt();
  // Counted after 0.18 s, scattered in 0.1, at most 0.2 s of pause, then
  // 0.1 s up to 3 times and 0.2 s down to nothing.
  Run(0.18 + 0.1 + 0.2 + 0.1 + 0.2 + 3 * kFrame);
  for (const Nut* nut : bolt->completedNuts) {
    EXPECT_FALSE(nut->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(nut->transform()->LocalScale().x, 0);
  }
}

TEST_F(Completion, TheSecondCompletionOfAChainShowsPraiseHalfASecondAfterItsCount) {
  auto* combos = eng::NewGameObject("ComboManager")->AddComponent<ComboManager>();
  auto* combo = eng::NewGameObject("Combo")->AddComponent<Combo>();
  combo->spriteRenderer = eng::NewGameObject("Praise", combo->transform())->AddComponent<eng::SpriteRenderer>();
  // Switched off first, so that finding it active later proves the praise was shown.
  combo->spriteRenderer->gameObject()->SetActive(false);
  combos->combos = {combo};
  auto bolts = Board({{.column = 0, .capacity = 2, .nuts = {R}}, {.column = 3, .capacity = 2, .nuts = {Y}}});

  Arrive(bolts[0], R);
  bolts[0]->CompletedBolt();
  // The chain has to survive this second for the next completion to count as its second.
  Run(1);
  EXPECT_EQ(combos->comboCount, 1);
  EXPECT_FALSE(combo->spriteRenderer->gameObject()->ActiveSelf());

  Arrive(bolts[1], Y);
  // Read before the emptying starts, so that the wait below ends exactly at this bolt's count and
  // the half second is measured from there.
  const int before = rainbow->currentGoalCount;
  bolts[1]->CompletedBolt();
  RunUntil([&] { return rainbow->currentGoalCount != before; }, 1);
  EXPECT_EQ(combos->comboCount, 2);
  Run(0.45);
  EXPECT_FALSE(combo->spriteRenderer->gameObject()->ActiveSelf());
  Run(0.1);
  ASSERT_TRUE(combo->spriteRenderer->gameObject()->ActiveSelf());
  const eng::Vec3 at = bolts[1]->transform()->Position();
  const eng::Vec3 shown = combo->spriteRenderer->transform()->Position();
  EXPECT_NEAR(shown.x, at.x, 1e-5);
  // The praise stands 0.1 above the shaft's top, over the bolt completed last. The bolts are three
  // columns apart, so the first one's position would fail.
  EXPECT_NEAR(shown.y, at.y + bolts[1]->topPointEulerYValue + 0.1f, 1e-5);
  EXPECT_NEAR(shown.z, at.z, 1e-5);
}

TEST_F(Completion, ABoltCompletedWhileRestoringEmptiesAfterFourPointTwoSeconds) {
  Bolt* bolt = Board({{.capacity = 2, .nuts = {Y}}})[0];
  // These flags mark a nut put back from a saved game. CompletedBolt is not called here: the bolt
  // empties by itself after the wait.
  Arrive(bolt, Y, true, false);
  EXPECT_TRUE(bolt->isItSuccess);
  EXPECT_TRUE(bolt->prefsCompletedWaitDuration);
  // 246 frames, just short of 4.2 s; the 9 frames that follow bring the total to 4.25 s.
  Run(4.1);
  EXPECT_EQ(bolt->activeNutsCount, 2);
  Run(0.15);
  EXPECT_TRUE(bolt->activeNuts.empty());
  EXPECT_EQ(bolt->completedNuts.size(), 2u);
}

TEST_F(Completion, AKeyCarrierOpensItsLockBeforeItsNutsSpinUp) {
  auto bolts = Board({{.column = 0, .capacity = 2, .nuts = {R}}, {.column = 3, .nuts = {Y}}});
  Bolt* carrier = bolts[0];
  Bolt* locked = bolts[1];
  // The board's set-up has already run, so the lock and the key are applied by hand, in the order
  // the set-up needs: the record first, then the lock, then the link the key model relies on.
  locked->data->boltLockSystem = {.keyId = 4, .enableLock = true};
  locked->LockSystemControl();
  carrier->lockedBolt = locked;
  carrier->SetKeyModel();
  ASSERT_EQ(BoltManager::Instance()->activeBolts, (std::vector<Bolt*>{carrier}));

  Arrive(carrier, R);
  carrier->CompletedBolt();
  Run(0.06 + kFrame);
  EXPECT_FALSE(carrier->enableKeyModel);
  // The opened bolt goes to the end of the active list, not back to its old place.
  EXPECT_EQ(BoltManager::Instance()->activeBolts, (std::vector<Bolt*>{carrier, locked}));
  // By now the first nut has just begun to spin, so the lock was opened no later than that.
  EXPECT_EQ(carrier->completedNuts[0]->objectRotator->targetRotation, -288);
}

TEST_F(Completion, EmptyingTwiceCountsTheSetOnce) {
  Bolt* bolt = Board({{.capacity = 2, .nuts = {R}}})[0];
  Arrive(bolt, R);
  const int before = rainbow->currentGoalCount;
  bolt->CompletedBolt();
  // The second call finds no active nuts. It must neither start another count, which would take 4
  // instead of 2, nor disturb the completed list.
  bolt->CompletedBolt();
  Run(1);
  EXPECT_EQ(rainbow->currentGoalCount, before - 2);
  EXPECT_EQ(bolt->completedNuts.size(), 2u);
}

TEST_F(Completion, ABoltFilledAgainBeforeTheCountKeepsTheVerdictOfItsNewSet) {
  Bolt* bolt = Board({{.capacity = 2, .nuts = {R}}})[0];
  Arrive(bolt, R);
  bolt->CompletedBolt();
  // No frame runs between the emptying and these arrivals, so the yellow set is complete well
  // before the red set's count at 0.18 s.
  Arrive(bolt, Y);
  Arrive(bolt, Y);
  Run(0.5);  // past the first set's count
  // The count usually clears this flag, but by now it belongs to the yellow set and has to stay.
  EXPECT_TRUE(bolt->isItSuccess);
  bolt->CompletedBolt();
  EXPECT_TRUE(bolt->activeNuts.empty());
}

}  // namespace
}  // namespace cv::test
