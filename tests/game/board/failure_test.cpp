// The three lost-level checks and the delayed check a bolt schedules.
#include <gtest/gtest.h>

#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/failure_manager.h"
#include "game/level/bolt_data.h"
#include "game/screens/user_interface.h"
#include "tests/game/board/board_fixture.h"

namespace cv::test {
namespace {

// Tests that judge twice clear isItFailureLevel in between, so that the second verdict is not the
// first one left over.
class Failure : public BoardFixture {
 protected:
  FailureManager& failure = *FailureManager::Instance();

  void Offer(const std::vector<int>& sizes) {
    for (int size : sizes) OfferStack(size);
  }
  // The first mode's two checks as a bolt runs them.
  bool FirstModeLost() { return failure.FailedControl() || failure.MaxControlForFailure(); }
};

TEST_F(Failure, FirstModeIsLostWhenEveryPlayableBoltHoldsNutsAndNoneMoves) {
  auto bolts = Board({{.column = 0, .nuts = {R}}, {.column = 2, .nuts = {Y}}, {.column = 4, .nuts = {G}}});
  Offer({1});
  // The board is the same in both halves; only this flag differs, so one moving bolt is enough to
  // hold back the loss.
  bolts[1]->isItContinuous = true;
  EXPECT_FALSE(FirstModeLost());
  EXPECT_FALSE(failure.isItFailureLevel);

  bolts[1]->isItContinuous = false;
  EXPECT_TRUE(failure.FailedControl());
  EXPECT_TRUE(failure.isItFailureLevel);
  EXPECT_TRUE(UserInterface::Instance()->failEvent);
}

struct CapacityCase {
  std::vector<int> stacks;
  bool lost;
};

class CapacityCheck : public Failure, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityCheck, AnEmptySmallBoltKeepsTheLevelOnlyForAStackItCanTake) {
  Board({{.column = 0, .nuts = {R}}, {.column = 2, .capacity = 3}, {.column = 4, .nuts = {G}}});
  Offer(GetParam().stacks);
  // False because column 2 holds no nuts, so a loss below can only come from the capacity check.
  EXPECT_FALSE(failure.FailedControl());
  EXPECT_EQ(failure.MaxControlForFailure(), GetParam().lost);
  EXPECT_EQ(failure.isItFailureLevel, GetParam().lost);
}

// The empty bolt takes 3 nuts. Stacks of 4, 4 and 5 all exceed that; in 4, 3, 5 the 3 fits
// exactly, and the check must look past the first offer to find it.
INSTANTIATE_TEST_SUITE_P(StacksOnOffer, CapacityCheck,
                         ::testing::Values(CapacityCase{{4, 4, 5}, true}, CapacityCase{{4, 3, 5}, false}));

struct RoomCase {
  std::vector<int> stacks;
  bool lost;
};

class SecondMode : public Failure, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(SecondMode, IsLostWhenNoPlayableBoltHasRoomForAnyStack) {
  // 1, 2 and 0 free places.
  Board({{.column = 0, .nuts = {R, R, R, R}},
         {.column = 2, .capacity = 3, .nuts = {Y}},
         {.column = 4, .capacity = 2, .nuts = {G, R}}});
  Offer(GetParam().stacks);
  EXPECT_EQ(failure.FailedControlForSecondMode(), GetParam().lost);
  EXPECT_EQ(failure.isItFailureLevel, GetParam().lost);
  EXPECT_EQ(UserInterface::Instance()->failEvent, GetParam().lost);  // the failed screen was asked for
}

// The most room is 2 places: a stack of 2 fills them exactly and keeps the level, while stacks of
// 3 fit nowhere.
INSTANTIATE_TEST_SUITE_P(StacksOnOffer, SecondMode,
                         ::testing::Values(RoomCase{{2, 3, 3}, false}, RoomCase{{3, 3, 3}, true}));

TEST_F(Failure, AnEmptyLockedBoltDoesNotKeepTheLevelAlive) {
  auto bolts = Board({{.column = 0, .nuts = {R}}, {.column = 2}});
  // Unlocked, this empty bolt would prevent the loss, as in the capacity cases above.
  bolts[1]->data->boltLockSystem = {.keyId = 1, .enableLock = true};
  bolts[1]->LockSystemControl();
  Offer({1});
  EXPECT_TRUE(FirstModeLost());
}

// "No stack fits" holds trivially for an empty offer, so each check has to treat zero stacks as
// its own case.
TEST_F(Failure, WithNoStackOnOfferNothingIsJudgedLost) {
  // Every bolt full, nothing moving: any stack would be refused, but none is offered.
  Board({{.column = 0, .capacity = 2, .nuts = {R, Y}}, {.column = 2, .capacity = 2, .nuts = {G, R}}});
  EXPECT_FALSE(failure.FailedControl());
  EXPECT_FALSE(failure.MaxControlForFailure());
  EXPECT_FALSE(failure.FailedControlForSecondMode());
  EXPECT_FALSE(failure.isItFailureLevel);
}

// Occupied bolts with room: lost in the first mode, not in the second.
class ScheduledCheck : public Failure {
 protected:
  // The mode is flipped right after scheduling, before any time passes, so a check that read the
  // mode only when it fired would give the opposite verdict.
  Bolt* Scheduled(bool secondModeWhenScheduled) {
    auto bolts = Board({{.column = 0, .nuts = {R}}, {.column = 2, .nuts = {Y}}});
    Offer({1});
    SetSecondMode(secondModeWhenScheduled);
    bolts[0]->FailedControl();
    SetSecondMode(!secondModeWhenScheduled);
    return bolts[0];
  }
};

TEST_F(ScheduledCheck, RunsTheFirstModeWhenThatWasInForceAtScheduling) {
  Bolt* bolt = Scheduled(false);
  EXPECT_TRUE(bolt->IsInvoking("FailedControlInvoke"));
  Run(0.6);
  EXPECT_TRUE(failure.isItFailureLevel);
}

TEST_F(ScheduledCheck, RunsTheSecondModeWhenThatWasInForceAtScheduling) {
  Bolt* bolt = Scheduled(true);
  // Needed beside the flag below, which would also stay unset if no check had been scheduled.
  EXPECT_TRUE(bolt->IsInvoking("FailedControlInvokeSecondMode"));
  Run(0.6);
  EXPECT_FALSE(failure.isItFailureLevel);
}

TEST_F(ScheduledCheck, WaitsTheScrewDownTimeOfAnEmptyShaft) {
  Bolt* bolt = Scheduled(false);
  Run(0.45);
  EXPECT_FALSE(failure.isItFailureLevel);
  Run(0.1);
  EXPECT_TRUE(failure.isItFailureLevel);

  failure.isItFailureLevel = false;
  // Scheduled left the second mode in force, so the first is put back. With the time raised from
  // 0.5 to 1 s, the verdict must fall between 0.95 and 1.05 s.
  SetSecondMode(false);
  DurationAndRotationHandler::Instance()->boltDuration = 1;
  bolt->FailedControl();
  Run(0.95);
  EXPECT_FALSE(failure.isItFailureLevel);
  Run(0.1);
  EXPECT_TRUE(failure.isItFailureLevel);
}

// The first check is due at 0.5 s, the second, requested at 0.2 s, at 0.7 s. The flag is read at
// 0.55 s, cleared, and read again at 0.85 s, so a new request must not replace the pending one.
TEST_F(ScheduledCheck, EachPendingCheckRuns) {
  Bolt* bolt = Scheduled(false);
  SetSecondMode(false);
  Run(0.2);
  bolt->FailedControl();
  Run(0.35);
  ASSERT_TRUE(failure.isItFailureLevel);
  failure.isItFailureLevel = false;
  Run(0.3);
  EXPECT_TRUE(failure.isItFailureLevel);
}

}  // namespace
}  // namespace cv::test
