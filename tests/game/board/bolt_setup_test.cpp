// The bolt set-up: registration, capacity, level-start nuts, hidden nuts,
// neighbours and the special-cell checks.
#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/color_manager.h"
#include "game/board/failure_manager.h"
#include "game/board/find_neighbor_bolt.h"
#include "game/board/hexa.h"
#include "game/board/nut.h"
#include "game/board/screw_part.h"
#include "game/level/bolt_data.h"
#include "game/obstacles/key_model.h"
#include "game/obstacles/lock_system_for_bolt.h"
#include "tests/game/board/board_fixture.h"

namespace cv::test {
namespace {

using BoltSetUp = BoardFixture;

// The bolt has room for three and holds two, so isItFull turns out to mean that it holds nuts, not
// that it has no space left. boltId is the colour of the top nut, here Y.
TEST_F(BoltSetUp, PlacesTheLevelStartNutsBottomFirstAtTheirPlaces) {
  Bolt* bolt = Board({{.capacity = 3, .nuts = {R, Y}}})[0];

  EXPECT_EQ(Colours(bolt), (std::vector<int>{R, Y}));
  EXPECT_EQ(bolt->boltId, Y);
  EXPECT_TRUE(bolt->isItFull);
  EXPECT_EQ(bolt->activeNutsCount, 2);
  EXPECT_FALSE(bolt->isItSuccess);
  // Place c sits at c * 0.15 - 0.24, turned by the spin table at c - 3 + 5.
  const float turns[] = {216, 144};
  for (int c = 0; c < 2; ++c) {
    const Nut* nut = bolt->activeNuts[c];
    EXPECT_EQ(nut->activeBolt, bolt);
    EXPECT_TRUE(nut->gameObject()->ActiveSelf());
    EXPECT_EQ(nut->transform()->Parent(), bolt->transform());
    EXPECT_NEAR(nut->transform()->LocalPosition().y, c * 0.15f - 0.24f, 1e-6);
    EXPECT_FLOAT_EQ(nut->transform()->LocalEulerAngles().y, turns[c]);
  }
}

// The counterpart of the test above: with no nuts, isItFull stays false and boltId holds -1, the
// value for no colour.
TEST_F(BoltSetUp, EmptyRecordLeavesTheBoltEmptyAndFree) {
  Bolt* bolt = Board({{.capacity = 4}})[0];
  EXPECT_TRUE(bolt->activeNuts.empty());
  EXPECT_FALSE(bolt->isItFull);
  EXPECT_EQ(bolt->boltId, -1);
  EXPECT_FALSE(bolt->isItinitialNutGreaterThanZero);
}

TEST_F(BoltSetUp, HidesTheListedPositionsOnceAllNutsStandKeepingTheirColours) {
  Bolt* bolt = Board({{.nuts = {R, Y, G}, .hidden = {1, 0}}})[0];
  const auto& unknownLook = ColorManager::Instance()->unknownMat;

  EXPECT_EQ(Colours(bolt), (std::vector<int>{R, Y, G}));
  // The hidden nuts are kept in the order of the record's list, here 1 then 0, not in stack order.
  EXPECT_EQ(bolt->unknownNuts, (std::vector<Nut*>{bolt->activeNuts[1], bolt->activeNuts[0]}));
  EXPECT_EQ(bolt->unknownNutsCount, 2);
  for (int p : {0, 1}) {
    EXPECT_TRUE(bolt->activeNuts[p]->unknownNut);
    EXPECT_EQ(bolt->activeNuts[p]->meshRenderer->material(), unknownLook);
  }
  EXPECT_FALSE(bolt->activeNuts[2]->unknownNut);
  // The top nut is not hidden here, and hiding the two below it leaves boltId alone.
  EXPECT_EQ(bolt->boltId, G);
}

TEST_F(BoltSetUp, TakesTheShaftTopOfItsCapacityAndArmsTheCapacityCheckForSmallBolts) {
  auto bolts = Board({{.column = 0, .capacity = 5}, {.column = 2, .capacity = 3}, {.column = 4, .capacity = 2}});
  const auto& tops = BoltManager::Instance()->boltTopEulerValues;
  // The table is indexed by capacity itself, so entry 5 belongs to a five-nut bolt.
  for (Bolt* bolt : bolts) EXPECT_FLOAT_EQ(bolt->topPointEulerYValue, tops[bolt->maxCount]);
  EXPECT_FLOAT_EQ(bolts[0]->topPointEulerYValue, 0.468f);
  // Bolts register in creation order, which other tests depend on when they compare whole lists.
  EXPECT_EQ(BoltManager::Instance()->activeBolts, bolts);
  EXPECT_TRUE(FailureManager::Instance()->maxControl);
  // Only bolts with room for fewer than five nuts go on this list; the first bolt, of capacity 5,
  // is left out.
  EXPECT_EQ(FailureManager::Instance()->boltList, (std::vector<Bolt*>{bolts[1], bolts[2]}));
}

TEST_F(BoltSetUp, OnlyFiveNutBoltsLeaveTheCapacityCheckOff) {
  Board({{.column = 0}, {.column = 1}});
  EXPECT_FALSE(FailureManager::Instance()->maxControl);
  EXPECT_TRUE(FailureManager::Instance()->boltList.empty());
}

TEST_F(BoltSetUp, BadRecordsAreLoggedAndPlayedSafely) {
  Bolt* odd = AddBolt({.column = 0, .nuts = {R}});
  // The record is changed after AddBolt, which works because the capacity is read once frames run.
  // The cast makes a value that is outside the 2 to 5 the set-up accepts.
  odd->data->boltType = static_cast<BoltType>(7);
  // Two faults in one record: a third nut that does not fit, and a hidden position beyond the
  // nuts.
  Bolt* crowded = AddBolt({.column = 2, .capacity = 2, .nuts = {R, Y, G}, .hidden = {5}});
  Run(0.6);

  // An unusable capacity falls back to 5.
  EXPECT_EQ(odd->maxCount, 5);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "capacity 7 is not 2 to 5"));
  // The surplus is cut from the top, so the two lowest nuts stay. Hidden positions are then
  // checked against those two, as the logged message below shows.
  EXPECT_EQ(Colours(crowded), (std::vector<int>{R, Y}));
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "3 level-start nuts on a bolt of capacity 2"));
  EXPECT_EQ(crowded->unknownNutsCount, 0);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "hidden position 5 is not one of its 2 nuts"));
}

// --- Neighbours -------------------------------------------------------------

// Column offsets and rows around a cell in an even and an odd column: the
// six adjacent cells, then cells of the next ring, which are not neighbours.
struct Around {
  // A full cell position, with the expected answer beside it.
  int column, row;
  bool adjacent;
};

// Joins the fixture with a parameter, the centre's column, so one test body covers both column
// parities.
class NeighbourReach : public BoardFixture, public ::testing::WithParamInterface<int> {};

TEST_P(NeighbourReach, TheTriggerReachesExactlyTheSixAdjacentCells) {
  const int c = GetParam();           // the centre's column: even, then odd
  const int up = c % 2 == 0 ? 0 : 1;  // the next column's cells sit half a row further on odd columns' side
  // For centre (2, 3) the side neighbours are in rows 2 and 3 of columns 1 and 3. For centre (3,
  // 3) they are in rows 3 and 4 of columns 2 and 4. The order of the entries matters, as bolts are
  // created in it and the neighbour list is compared in it.
  const std::vector<Around> around{
      {c, 4, true},          {c, 2, true},          {c - 1, 2 + up, true},  {c - 1, 3 + up, true},
      {c + 1, 2 + up, true}, {c + 1, 3 + up, true}, {c, 5, false},          {c, 1, false},
      {c - 2, 3, false},     {c + 2, 3, false},     {c - 1, 1 + up, false}, {c + 1, 4 + up, false},
  };
  Bolt* centre = AddBolt({.column = c, .row = 3});
  std::vector<Bolt*> adjacent;
  for (const Around& a : around) {
    Bolt* bolt = AddBolt({.column = a.column, .row = a.row});
    if (a.adjacent) adjacent.push_back(bolt);
  }
  Run(0.6);
  // Comparing whole lists checks three things at once: no neighbour is missing, none of the outer
  // ring got in, and the order is that of creation.
  EXPECT_EQ(centre->neighborBolts, adjacent);
}

INSTANTIATE_TEST_SUITE_P(EvenAndOddColumns, NeighbourReach, ::testing::Values(2, 3));

TEST_F(BoltSetUp, NeighboursComeInCreationOrderAndAreFixedAfterHalfASecond) {
  Bolt* corner = AddBolt({.column = 0, .row = 0});
  Bolt* above = AddBolt({.column = 0, .row = 1});
  Bolt* right = AddBolt({.column = 1, .row = 0});
  Bolt* lonely = AddBolt({.column = 6, .row = 6});
  // 27 frames, still inside the half second. The 6 frames of the next run bring the total to 0.55
  // s, just past it.
  Run(0.45);
  EXPECT_TRUE(corner->findNeighborBolt->gameObject()->ActiveSelf());
  Run(0.1);
  // The finder's object switches itself off when its time is up, which is why a bolt added later
  // is not picked up.
  EXPECT_FALSE(corner->findNeighborBolt->gameObject()->ActiveSelf());

  AddBolt({.column = 1, .row = -1});  // adjacent to the corner, but too late
  Run(0.6);
  EXPECT_EQ(corner->neighborBolts, (std::vector<Bolt*>{above, right}));
  // Cells (0, 1) and (1, 0) touch as well, so each of the three bolts lists the other two.
  EXPECT_EQ(above->neighborBolts, (std::vector<Bolt*>{corner, right}));
  EXPECT_TRUE(lonely->neighborBolts.empty());
}

// --- Special cells ------------------------------------------------------------

void Lock(Bolt* bolt, int keyId) { bolt->data->boltLockSystem = {.keyId = keyId, .enableLock = true}; }

// The same field serves both roles: enableLock tells a locked cell from the bolt that carries its
// key, and the key id pairs them. Like Lock, this must be called before frames run, since the
// set-up reads the record then.
void CarryKey(Bolt* bolt, int keyId) { bolt->data->boltLockSystem = {.keyId = keyId, .enableLock = false}; }

// Two bolts carry key 2 on purpose, to show that creation order decides between them.
TEST_F(BoltSetUp, ALockedBoltLeavesPlayHiddenUnderItsLockAndTheFirstMatchingBoltCarriesTheKey) {
  Bolt* first = AddBolt({.column = 0, .nuts = {R}});
  Bolt* second = AddBolt({.column = 2, .nuts = {Y}});
  Bolt* locked = AddBolt({.column = 4, .nuts = {G, G}});
  CarryKey(first, 2);
  CarryKey(second, 2);
  Lock(locked, 2);
  Run(0.6);

  // A locked bolt is taken off the active list, so it does not count as in play until it is
  // opened.
  EXPECT_EQ(BoltManager::Instance()->activeBolts, (std::vector<Bolt*>{first, second}));
  EXPECT_TRUE(locked->lockSystemForBolt->gameObject()->ActiveSelf());
  EXPECT_EQ(locked->lockSystemForBolt->currentBolt, locked);
  EXPECT_FALSE(locked->screwPart->gameObject()->ActiveSelf());
  EXPECT_FALSE(locked->currentHexa->gameObject()->ActiveSelf());
  // The nuts are made and placed as usual, then switched off, so they are there when the lock
  // opens.
  for (Nut* nut : locked->activeNuts) EXPECT_FALSE(nut->gameObject()->ActiveSelf());
  // The link runs from the carrier to the locked bolt; completing the carrier later follows it to
  // open the lock.
  EXPECT_EQ(first->lockedBolt, locked);
  EXPECT_TRUE(first->enableKeyModel);
  EXPECT_TRUE(first->keyModel->gameObject()->ActiveSelf());
  // The second matching bolt gets no key, so one lock never shows two.
  EXPECT_FALSE(second->enableKeyModel);
  EXPECT_FALSE(second->keyModel->gameObject()->ActiveSelf());
}

TEST_F(BoltSetUp, ALockWhoseKeyNoBoltCarriesStaysLockedWithNoKeyShown) {
  Bolt* plain = AddBolt({.column = 0});
  Bolt* locked = AddBolt({.column = 2});
  // Key 1 against lock 2: carrying some key is not enough, the ids must be equal.
  CarryKey(plain, 1);
  Lock(locked, 2);
  Bolt* keyless = AddBolt({.column = 4});
  Lock(keyless, -1);  // -1 is no key: bolts without one must not hand it over
  Run(0.6);

  EXPECT_EQ(BoltManager::Instance()->activeBolts, (std::vector<Bolt*>{plain}));
  EXPECT_FALSE(plain->enableKeyModel);
  EXPECT_FALSE(plain->keyModel->gameObject()->ActiveSelf());
}

TEST_F(BoltSetUp, ACellSavedAsOpenedStartsAsAnOrdinaryBolt) {
  // The saved value has to be there before frames run, because the set-up looks it up then. The
  // plain bolt added first takes prefsId 0, so the bolt under test gets prefsId 1.
  eng::Engine::Current().GetPrefs().SetInt("1lockPrefsBolt0", 1);
  AddBolt({.column = 0});
  Bolt* opened = AddBolt({.column = 2, .nuts = {R}});
  Lock(opened, 3);
  Run(0.6);

  EXPECT_EQ(BoltManager::Instance()->activeBolts.size(), 2u);
  // The set-up clears the lock in the record itself, so later readers of the record also see an
  // ordinary bolt.
  EXPECT_FALSE(opened->data->boltLockSystem.enableLock);
  EXPECT_FALSE(opened->lockSystemForBolt->gameObject()->ActiveSelf());
  EXPECT_TRUE(opened->currentHexa->gameObject()->ActiveSelf());
}

TEST_F(BoltSetUp, ATargetCellWaitsInTheTargetListOutOfPlay) {
  Bolt* target = AddBolt({.column = 0, .nuts = {R}});
  target->data->boltTargetSystemControl = {.enableTarget = true, .targetValue = 10};
  Run(0.6);
  // The target list replaces the active list for such a bolt; it is not in both.
  EXPECT_TRUE(BoltManager::Instance()->activeBolts.empty());
  EXPECT_EQ(BoltManager::Instance()->targetBolts, (std::vector<Bolt*>{target}));
  // Its nut exists but is switched off, as under a lock.
  EXPECT_FALSE(target->activeNuts[0]->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace cv::test
