// The revive: which bolts it empties, the sequence that empties them, and
// the board given back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/failure_manager.h"
#include "game/board/nut.h"
#include "game/board/nut_control_manager.h"
#include "game/board/nut_point.h"
#include "game/board/touch_handler.h"
#include "game/goals/revive_bolt.h"
#include "game/goals/revive_manager.h"
#include "game/level/bolt_data.h"
#include "game/scene/revive_content.h"
#include "game/services/remote_manager.h"
#include "tests/game/board/board_fixture.h"

namespace cv::test {
namespace {

std::vector<int> SaveIds(const std::vector<Bolt*>& bolts) {
  std::vector<int> ids;
  for (const Bolt* bolt : bolts) ids.push_back(bolt->data->prefsId);
  return ids;
}

class Revive : public BoardFixture {
 protected:
  Revive() {
    revive = eng::NewGameObject("ReviveManager")->AddComponent<ReviveManager>();
    scene::BuildReviveContent(revive);
    touch = eng::NewGameObject("TouchHandler")->AddComponent<TouchHandler>();
    NutControlManager* spawner = NutControlManager::Instance();
    spawner->leftPoint = Slot("left", -0.58f);
    spawner->centerPoint = Slot("center", 0);
    spawner->rightPoint = Slot("right", 0.58f);
  }
  static NutPoint* Slot(const char* name, float x) {
    eng::GameObject* object = eng::NewGameObject(name);
    object->transform()->SetPosition({x, 2.4f, 2.028f});
    return object->AddComponent<NutPoint>();
  }
  void SetReviveCount(int count) { RemoteManager::Instance()->reviveCount = count; }

  ReviveManager* revive = nullptr;
  TouchHandler* touch = nullptr;
};

// Columns -1 to 1, rows 0 to 3, one bolt per cell, saved in this order. The
// middle column's rows 1 to 3 have more than four neighbours (six, six and
// five); the side columns' rows 1 and 2 have four; the corners fewer.
struct Cell {
  int column, row;
};
constexpr Cell kCells[] = {{0, 0},  {0, 1},  {0, 2}, {0, 3}, {-1, 0}, {-1, 1},
                           {-1, 2}, {-1, 3}, {1, 0}, {1, 1}, {1, 2},  {1, 3}};

struct ChoiceCase {
  const char* name;
  int reviveCount;
  std::vector<std::vector<int>> nuts;  // by save id; missing ones are empty
  std::vector<int> chosen;             // save ids in choice order
};

class ReviveChoice : public Revive, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ReviveChoice, TakesCentralBoltsFirstAndTheMostMixedAmongThem) {
  const ChoiceCase& c = GetParam();
  std::vector<BoltSpec> specs;
  for (size_t i = 0; i < std::size(kCells); ++i)
    specs.push_back({.column = kCells[i].column,
                     .row = kCells[i].row,
                     .nuts = i < c.nuts.size() ? c.nuts[i] : std::vector<int>{}});
  Board(specs);
  SetReviveCount(c.reviveCount);
  revive->SetRevive();
  EXPECT_EQ(SaveIds(revive->activeBolts), c.chosen);
}

// Central: 1 [R R R Y] (Y a quarter), 2 [R Y Y Y] (three quarters), 3 [Y R]
// (a half). Edge: 5 [R Y G R Y] (two fifths), more mixed than 2 and 3 but
// never taken while enough central bolts hold nuts.
const std::vector<std::vector<int>> kCentralAndEdge = {{}, {R, R, R, Y}, {R, Y, Y, Y}, {Y, R}, {}, {R, Y, G, R, Y}};
// Only side bolts hold nuts: 5 [R Y Y] and 6 [Y R] have four neighbours; 8
// [G G R], the most mixed, has three.
const std::vector<std::vector<int>> kSidesOnly = {{}, {}, {}, {}, {}, {R, Y, Y}, {Y, R}, {}, {G, G, R}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviveChoice,
    ::testing::Values(ChoiceCase{"OneOfThreeCentral", 1, kCentralAndEdge, {1}},
                      ChoiceCase{"TwoOfThreeCentral", 2, kCentralAndEdge, {1, 3}},
                      ChoiceCase{"AllCentralBeforeAMoreMixedEdgeBolt", 3, kCentralAndEdge, {1, 3, 2}},
                      ChoiceCase{"FourNeighboursWidenTheChoice", 2, kSidesOnly, {6, 5}},
                      ChoiceCase{"EveryBoltHoldingNutsWhenStillShort", 3, kSidesOnly, {8, 6, 5}},
                      ChoiceCase{"OnlyAsManyAsHoldNuts", 3, {{}, {R, Y}}, {1}},
                      // Equal rates: the candidate found last is taken first.
                      ChoiceCase{"EqualRatesTakeTheLaterBolt", 2, {{}, {R, Y}, {Y, R}, {G, R}}, {3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
  int remote;
  int reviveBolts;
  int used;
  bool warned;
};

class ReviveCount : public Revive, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ReviveCount, StaysWithinOneToThreeAndWhatTheSceneHolds) {
  const CountCase& c = GetParam();
  SetReviveCount(c.remote);
  revive->reviveBolts.resize(c.reviveBolts);
  eng::Log::ClearCapture();
  EXPECT_EQ(revive->ReviveBoltCount(), c.used);
  EXPECT_EQ(eng::Log::Contains(eng::LogLevel::Warning, "ReviveManager:"), c.warned);
}

INSTANTIATE_TEST_SUITE_P(Counts, ReviveCount,
                         ::testing::Values(CountCase{3, 3, 3, false}, CountCase{1, 3, 1, false},
                                           CountCase{0, 3, 1, true}, CountCase{-2, 3, 1, true},
                                           CountCase{7, 3, 3, true}, CountCase{3, 2, 2, true}));

TEST_F(Revive, EmptiesTheChosenBoltsOntoReviveBoltsAndGivesTheBoardBack) {
  auto bolts = Board({{.column = 0, .row = 0, .nuts = {R, Y, G, R, Y}},
                      {.column = 0, .row = 1, .nuts = {R, R, Y}},
                      {.column = 0, .row = 2, .nuts = {R, G, G, G}},
                      {.column = 0, .row = 3, .nuts = {Y, Y, Y, Y}}});
  OfferStack(1);
  ASSERT_TRUE(FailureManager::Instance()->FailedControl());
  FailureManager::Instance()->isItFailureLevel = false;  // as the paid revive clears it
  SetReviveCount(2);
  const std::vector<Nut*> topFirst(bolts[0]->activeNuts.rbegin(), bolts[0]->activeNuts.rend());

  revive->ReviveTimeOpen();
  Run(0.8);
  EXPECT_FLOAT_EQ(NutControlManager::Instance()->centerPoint->transform()->Position().z, -0.5f);
  EXPECT_FLOAT_EQ(revive->cylinderModel->Position().z, -0.5f);
  EXPECT_FLOAT_EQ(revive->reviveBolts[0]->transform()->Position().x, -0.6f);
  EXPECT_FLOAT_EQ(revive->reviveBolts[1]->transform()->Position().x, 0.6f);
  EXPECT_FALSE(revive->reviveBolts[2]->gameObject()->ActiveSelf());

  RunUntil([&] { return !revive->isControl; }, 10);
  // Bolt 1 (a third of its nuts its top colour) is more mixed than bolt 0
  // (two fifths); bolts 2 and 3 are nearly or wholly sorted.
  EXPECT_EQ(SaveIds(revive->activeBolts), (std::vector<int>{1, 0}));
  EXPECT_EQ(revive->reviveBolts[0]->activeNutsCount, 3);
  EXPECT_EQ(revive->reviveBolts[1]->activeNuts, topFirst);
  EXPECT_FALSE(touch->touchFree);

  Run(1.0);
  for (Bolt* emptied : {bolts[0], bolts[1]}) {
    EXPECT_EQ(emptied->activeNutsCount, 0);
    EXPECT_FALSE(emptied->isItContinuous);
  }
  EXPECT_EQ(Colours(bolts[2]), (std::vector<int>{R, G, G, G}));
  for (Nut* nut : topFirst) EXPECT_FALSE(nut->gameObject()->ActiveSelf());
  for (ReviveBolt* reviveBolt : revive->reviveBolts) {
    EXPECT_FALSE(reviveBolt->gameObject()->ActiveSelf());
    EXPECT_EQ(reviveBolt->activeNutsCount, 0);
  }
  EXPECT_TRUE(touch->touchFree);
  EXPECT_FLOAT_EQ(NutControlManager::Instance()->leftPoint->transform()->Position().z, 2.028f);
  EXPECT_FLOAT_EQ(revive->cylinderModel->Position().z, 2.035f);
  EXPECT_FALSE(FailureManager::Instance()->FailedControl());
}

}  // namespace
}  // namespace cv::test
