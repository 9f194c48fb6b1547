// The neighbour rule: partner choice, direction, pairing marks, the joker
// and the hidden-nut reveal, on the worked examples of the rule.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "game/board/bolt.h"
#include "game/board/color_manager.h"
#include "game/board/nut.h"
#include "game/goals/goal_nut.h"
#include "tests/game/board/board_fixture.h"

namespace cv::test {
namespace {

using NeighbourFlow = BoardFixture;
using Colours_ = std::vector<int>;

bool Settled(const std::vector<Bolt*>& bolts) {
  for (const Bolt* bolt : bolts)
    if (bolt->isItContinuous) return false;
  return true;
}

TEST_F(NeighbourFlow, ALowerRatedPartnerGivesItsTopAndBothRulesRunWhenItsNutHasLanded) {
  auto bolts = Board({{.row = 0, .nuts = {R, R}}, {.row = 1, .nuts = {G, R}}});
  Bolt* b = bolts[0];
  Bolt* n = bolts[1];

  b->NeighborControl();
  // Lists change as the nut sets off; the motion follows.
  EXPECT_EQ(Colours(b), (Colours_{R, R, R}));
  EXPECT_EQ(Colours(n), (Colours_{G}));
  EXPECT_TRUE(b->isItContinuous);
  EXPECT_TRUE(n->isItContinuous);

  // The loop's 0.1 s, then 0.3 down onto place 2, 0.4 up from place 1,
  // 0.2 jump and 0.05: 0.95 s after the move.
  const double waited = RunUntil([&] { return !n->isItContinuous; }, 3);
  EXPECT_NEAR(waited, 0.1 + 0.95, 2 * kFrame);
  EXPECT_FALSE(b->isItContinuous);
  // Both rules found nothing left to pass and asked for the failure check.
  EXPECT_TRUE(b->IsInvoking("FailedControlInvoke"));
  EXPECT_TRUE(n->IsInvoking("FailedControlInvoke"));
  EXPECT_EQ(b->activeNuts[2]->transform()->Parent(), b->transform());
  EXPECT_NEAR(b->activeNuts[2]->transform()->LocalPosition().y, 2 * 0.15f - 0.24f, 1e-4);
}

struct OneColourPair {
  bool fromLargeToSmall;
  bool smallerCompletes;  // else the larger one
};

class OneColourBolts : public BoardFixture, public ::testing::WithParamInterface<OneColourPair> {};

TEST_P(OneColourBolts, GoToTheHigherRateUnlessTheSwitchSendsThemFromLargeToSmall) {
  SetFromLargeToSmall(GetParam().fromLargeToSmall);
  auto bolts = Board({{.row = 0, .nuts = {R, R}}, {.row = 1, .nuts = {R, R, R}}});
  Bolt* small = bolts[0];  // rate 102
  Bolt* large = bolts[1];  // rate 103

  small->NeighborControl();
  Bolt* filled = GetParam().smallerCompletes ? small : large;
  Bolt* emptied = GetParam().smallerCompletes ? large : small;

  RunUntil([&] { return Settled(bolts) && filled->completedNuts.size() == 5; }, 5);
  EXPECT_EQ(filled->completedNuts.size(), 5u);
  EXPECT_TRUE(filled->activeNuts.empty());
  EXPECT_TRUE(emptied->activeNuts.empty());
  EXPECT_TRUE(emptied->completedNuts.empty());
}

INSTANTIATE_TEST_SUITE_P(SwitchOffAndOn, OneColourBolts,
                         ::testing::Values(OneColourPair{false, false}, OneColourPair{true, true}));

struct PartnerCase {
  const char* name;
  std::vector<int> bolt;
  std::vector<BoltSpec> neighbours;  // in the order the bolt discovers them
  int chosen;
};

class PartnerChoice : public BoardFixture, public ::testing::WithParamInterface<PartnerCase> {};

TEST_P(PartnerChoice, PicksTheRateTheRuleAsksForAmongFreeSameColourNeighbours) {
  std::vector<BoltSpec> specs{{.column = 1, .row = 1, .nuts = GetParam().bolt}};
  specs.insert(specs.end(), GetParam().neighbours.begin(), GetParam().neighbours.end());
  auto bolts = Board(specs);
  ASSERT_EQ(bolts[0]->neighborBolts.size(), GetParam().neighbours.size());
  bolts[0]->NeighborControl();
  EXPECT_EQ(bolts[0]->neighborBolt, bolts[1 + GetParam().chosen]);
}

// Rates: [R] 101, [R, R] 102, [G, R] and [Y, R] 52 (capacity 5).
INSTANTIATE_TEST_SUITE_P(Examples, PartnerChoice,
                         ::testing::Values(PartnerCase{"NotFullTakesTheLowestRateTheEarlierOnATie",
                                                       {R},
                                                       {{.column = 1, .row = 0, .nuts = {R, R}},
                                                        {.column = 0, .row = 1, .nuts = {G, R}},
                                                        {.column = 0, .row = 2, .nuts = {Y, R}}},
                                                       1},
                                           PartnerCase{"FullGivesToTheHighestRateTheLaterOnATieSkippingFullOnes",
                                                       {Y, Y, R, R, R},
                                                       {{.column = 1, .row = 0, .nuts = {R}},
                                                        {.column = 0, .row = 1, .nuts = {G, R}},
                                                        {.column = 0, .row = 2, .capacity = 2, .nuts = {Y, R}},
                                                        {.column = 1, .row = 2, .nuts = {R}}},
                                                       3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(NeighbourFlow, AFullBoltGivesItsTopRunUntilTheColourChanges) {
  auto bolts = Board({{.row = 0, .nuts = {Y, Y, R, R, R}}, {.row = 1, .nuts = {R}}});
  bolts[0]->NeighborControl();
  Run(2);
  EXPECT_TRUE(Settled(bolts));
  EXPECT_EQ(Colours(bolts[0]), (Colours_{Y, Y}));
  EXPECT_EQ(Colours(bolts[1]), (Colours_{R, R, R, R}));
}

TEST_F(NeighbourFlow, AMovingNutTakesItsTimingFromThePlacesItLeavesAndTakes) {
  // Onto an empty bolt of capacity 3: place index 0 - 3 + 5 = 2.
  auto bolts = Board({{.row = 0, .capacity = 3}, {.row = 1, .nuts = {Y, R}}});
  Nut* nut = bolts[1]->activeNuts[1];
  nut->GoToTheNeighborBolt(bolts[0]);
  EXPECT_EQ(nut->indexDuration, 2);
  EXPECT_FLOAT_EQ(nut->duration, 0.3f);
  EXPECT_FLOAT_EQ(nut->rotationValue, 216);
  // Leaving place 1 of a capacity-5 bolt: index 1.
  EXPECT_FLOAT_EQ(nut->oldDuration, 0.4f);
  EXPECT_FLOAT_EQ(nut->oldRotation, 288);
  EXPECT_EQ(nut->activeBolt, bolts[0]);
  EXPECT_EQ(nut->neighborBolt, bolts[0]);
}

TEST_F(NeighbourFlow, ABusyNeighbourIsNoPartnerAndTheFailureCheckIsScheduled) {
  auto bolts = Board({{.row = 0, .nuts = {R}}, {.row = 1, .nuts = {G, R}}});
  bolts[1]->isItContinuous = true;
  bolts[0]->NeighborControl();
  EXPECT_EQ(bolts[0]->neighborBolt, nullptr);
  EXPECT_EQ(Colours(bolts[1]), (Colours_{G, R}));
  EXPECT_TRUE(bolts[0]->IsInvoking("FailedControlInvoke"));
}

TEST_F(NeighbourFlow, ABoltWithoutNeighboursNeverPassesNuts) {
  Bolt* alone = Board({{.nuts = {R, Y}}})[0];
  alone->NeighborControl();
  EXPECT_FALSE(alone->isItContinuous);
  EXPECT_TRUE(alone->IsInvoking("FailedControlInvoke"));
}

TEST_F(NeighbourFlow, ABetterConnectedPartnerRunsItsOwnRuleInstead) {
  // B and M both touch N but not each other; N's rule prefers M's lower rate.
  auto bolts = Board({{.row = 0, .nuts = {R}}, {.row = 1, .nuts = {Y, R}}, {.row = 2, .nuts = {G, R}}});
  Bolt* b = bolts[0];
  Bolt* n = bolts[1];
  Bolt* m = bolts[2];
  ASSERT_EQ(n->NeighborCountControl(), 2);

  b->NeighborControl();
  EXPECT_EQ(Colours(b), (Colours_{R}));
  EXPECT_EQ(Colours(n), (Colours_{Y, R, R}));
  EXPECT_EQ(Colours(m), (Colours_{G}));
  EXPECT_EQ(b->neighborBolt, nullptr);
  EXPECT_TRUE(b->IsInvoking("FailedControlInvoke"));
}

TEST_F(NeighbourFlow, TwoSmallBoltsMarkEachOtherWhenTheReceiverFillsMixed) {
  auto bolts = Board({{.row = 0, .capacity = 3, .nuts = {Y, R}}, {.row = 1, .capacity = 3, .nuts = {G, R, R}}});
  Bolt* b = bolts[0];
  Bolt* n = bolts[1];

  b->NeighborControl();
  EXPECT_EQ(n->isItNeighborControl, b);  // a full partner is marked with the bolt it gives to
  EXPECT_EQ(Colours(b), (Colours_{Y, R, R}));
  EXPECT_EQ(Colours(n), (Colours_{G, R}));
  EXPECT_FALSE(b->isItSuccess);

  Run(0.15);  // the next R finds B full: the two mark each other
  EXPECT_EQ(b->isItNeighborControl, n);
  EXPECT_EQ(n->isItNeighborControl, b);
  EXPECT_EQ(Colours(n), (Colours_{G, R}));

  // 0.1 + 0.1 + 0.2 + 0.05 after the loop ended (0.1 s after the move),
  // N's sequence runs B's rule.
  EXPECT_TRUE(n->isItContinuous);
  EXPECT_NEAR(RunUntil([&] { return !n->isItContinuous; }, 2), 0.1 + 0.45 - 0.15, 2 * kFrame);
  EXPECT_EQ(b->isItNeighborControlMaxCount, n);
  EXPECT_TRUE(b->IsInvoking("FailedControlInvoke"));
  EXPECT_EQ(b->isItNeighborControl, b);
}

// --- Joker ------------------------------------------------------------------

TEST_F(NeighbourFlow, AJokerTopTakesTheColourOfTheLongestNeighbouringTopRun) {
  auto bolts = Board({{.row = 1, .nuts = {Y, J}},
                      {.column = 1, .row = 0, .nuts = {G, G}},
                      {.column = 1, .row = 1, .nuts = {Y, R, R, R}},
                      {.row = 0}});
  Bolt* joker = bolts[0];
  joker->JokerBoltControl();
  EXPECT_EQ(joker->jokerNeighbor, bolts[2]);
  EXPECT_EQ(joker->boltId, R);
  EXPECT_EQ(Colours(joker), (Colours_{R, R}));
  EXPECT_TRUE(joker->activeNuts[0]->isDefaultMat);
}

TEST_F(NeighbourFlow, OnATieTheEarlierNeighbourGivesTheJokerItsColour) {
  auto bolts = Board({{.row = 1, .nuts = {J}}, {.row = 0, .nuts = {G, G}}, {.row = 2, .nuts = {R, R}}});
  bolts[0]->JokerBoltControl();
  EXPECT_EQ(Colours(bolts[0]), (Colours_{G}));
}

TEST_F(NeighbourFlow, AColouredTopRecoloursTheFirstJokerNeighbourOnly) {
  auto bolts = Board({{.row = 1, .nuts = {R}}, {.row = 0, .nuts = {Y, J}}, {.row = 2, .nuts = {J}}});
  bolts[0]->JokerBoltControl();
  EXPECT_EQ(Colours(bolts[1]), (Colours_{R, R}));
  EXPECT_EQ(bolts[1]->boltId, R);
  EXPECT_EQ(Colours(bolts[2]), (Colours_{J}));
}

TEST_F(NeighbourFlow, AFullBoltRecolouredIntoOneColourCompletes) {
  // Both ways round: the joker bolt itself, and a joker neighbour.
  auto bolts = Board({{.row = 0, .capacity = 3, .nuts = {Y, J, J}},
                      {.row = 1, .nuts = {G}},
                      {.column = 3, .row = 0, .nuts = {R}},
                      {.column = 3, .row = 1, .capacity = 2, .nuts = {Y, J}}});
  const int before = rainbow->currentGoalCount;

  bolts[0]->NeighborControl();
  bolts[2]->NeighborControl();
  for (Bolt* recoloured : {bolts[0], bolts[3]}) {
    EXPECT_TRUE(recoloured->activeNuts.empty());
    EXPECT_EQ(recoloured->boltId, -1);
  }
  EXPECT_EQ(bolts[0]->completedNuts.size(), 3u);
  EXPECT_EQ(bolts[3]->completedNuts.size(), 2u);
  RunUntil([&] { return rainbow->currentGoalCount == before - 5; }, 2);
  EXPECT_EQ(rainbow->currentGoalCount, before - 3 - 2);
}

// --- Hidden nuts ----------------------------------------------------------------

TEST_F(NeighbourFlow, AHiddenNutShowsWhenTheNutAboveItLeaves) {
  auto bolts = Board({{.row = 0, .nuts = {G, Y, R}, .hidden = {0, 1}}, {.row = 1, .nuts = {R}}});
  Bolt* giver = bolts[0];
  bolts[1]->NeighborControl();
  EXPECT_EQ(Colours(giver), (Colours_{G, Y}));
  EXPECT_FALSE(giver->activeNuts[1]->unknownNut);
  EXPECT_EQ(giver->activeNuts[1]->meshRenderer->material(), ColorManager::Instance()->GetMaterial(Y));
  EXPECT_TRUE(giver->activeNuts[0]->unknownNut);
  EXPECT_EQ(giver->unknownNuts, (std::vector<Nut*>{giver->activeNuts[0]}));
  EXPECT_EQ(giver->unknownNutsCount, 1);
}

TEST_F(NeighbourFlow, AnAddedNutRevealsTheHiddenNutsOfTheTopColourDownToAnotherColour) {
  Bolt* bolt = Board({{.nuts = {R, Y, R, R}, .hidden = {0, 1, 2, 3}}})[0];
  Arrive(bolt, R);
  EXPECT_TRUE(bolt->activeNuts[0]->unknownNut);
  EXPECT_TRUE(bolt->activeNuts[1]->unknownNut);
  EXPECT_FALSE(bolt->activeNuts[2]->unknownNut);
  EXPECT_FALSE(bolt->activeNuts[3]->unknownNut);
  EXPECT_EQ(bolt->unknownNutsCount, 2);
}

TEST_F(NeighbourFlow, WithoutTheRevealFlagAnAddedNutLeavesHiddenNutsHidden) {
  Bolt* bolt = Board({{.nuts = {R, R}, .hidden = {0, 1}}})[0];
  Arrive(bolt, R, true, false);
  EXPECT_EQ(bolt->unknownNutsCount, 2);
}

}  // namespace
}  // namespace cv::test

namespace cv::test {
namespace {

// A rule run on the giver while its transfer is under way may drop its
// partner; the bolt the transfer marked busy must still be released, or it
// would refuse every drop and keep the level from being judged lost.
TEST_F(NeighbourFlow, ATransferWhosePartnerIsDroppedStillReleasesTheBoltItMarkedBusy) {
  auto bolts = Board({{.row = 0, .nuts = {R, R}}, {.row = 1, .nuts = {G, R, R}}});
  Bolt* b = bolts[0];
  Bolt* n = bolts[1];

  b->NeighborControl();
  ASSERT_TRUE(b->isItContinuous);
  ASSERT_TRUE(n->isItContinuous);
  // Whichever gives, its partner is gone from now on.
  b->neighborBolt = nullptr;
  n->neighborBolt = nullptr;

  RunUntil([&] { return Settled(bolts); }, 5);
  EXPECT_TRUE(Settled(bolts));
}

}  // namespace
}  // namespace cv::test
