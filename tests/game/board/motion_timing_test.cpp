// The timing tables and the nut spinner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/board/bolt_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/scene/board_managers.h"
#include "tests/game/board/board_fixture.h"

namespace cv::test {
namespace {

using MotionTiming = BoardFixture;
using Table = std::vector<float>;

// The size assertion returns from this helper before a short table could be indexed past its end;
// the calling test still goes on.
void ExpectTable(const Table& actual, const Table& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << i;
}

// The first three tables fall by a fifth of their first entry, as 0.5 by 0.1 or 360 by 72. The
// last one rises instead, in steps of 288 up to 5 * 288 = 1440.
TEST_F(MotionTiming, TheDefaultTunablesGiveTheTablesOfTheNutMotions) {
  const BoltManager& tables = *BoltManager::Instance();
  ExpectTable(tables.durationList, {0.5f, 0.4f, 0.3f, 0.2f, 0.1f});
  ExpectTable(tables.actionDurationList, {0.2f, 0.16f, 0.12f, 0.08f, 0.04f});
  ExpectTable(tables.rotationValueList, {360, 288, 216, 144, 72});
  ExpectTable(tables.rotationCompletedValueList, {288, 576, 864, 1152, 1440});
}

TEST_F(MotionTiming, EntriesComeFromRepeatedSubtractionInSinglePrecision) {
  const Table table = DurationAndRotationHandler::DescendingTable(0.7f);
  float expected = 0.7f;
  const float step = 0.7f / 5;
  for (float entry : table) {
    // Exact equality is intended: computing an entry directly, say as 0.7 * 3 / 5, may round
    // differently from subtracting the step twice.
    EXPECT_EQ(entry, expected);
    expected -= step;
  }
}

// Builds its own engine because the time must be set inside the factory, before the tables are
// filled. No frame is run, so they must be ready once Instantiate returns.
TEST(MotionTimingScene, AScreenDownTimeOfOneSecondScalesTheTable) {
  eng::Engine engine;
  eng::Instantiate(MakeBoltManager);
  eng::Instantiate([](eng::Transform* parent) {
    eng::GameObject* object = MakeTimingHandler(parent);
    object->GetComponent<DurationAndRotationHandler>()->boltDuration = 1;
    return object;
  });
  ExpectTable(BoltManager::Instance()->durationList, {1, 0.8f, 0.6f, 0.4f, 0.2f});
}

TEST_F(MotionTiming, TheSceneSetTablesCoverEveryPlaceAndCapacity) {
  const BoltManager& tables = *BoltManager::Instance();
  EXPECT_GE(tables.durationTopList.size(), 5u);
  EXPECT_EQ(tables.durationTopReverseList.size(), 5u);
  // The list is indexed by capacity itself, so capacity 5 needs six entries. Going down from 0.468
  // by 0.15 gives 0.318 for 4 and 0.168 for 3.
  ASSERT_GE(tables.boltTopEulerValues.size(), 6u);
  for (int capacity = 3; capacity <= 5; ++capacity)
    EXPECT_NEAR(tables.boltTopEulerValues[capacity] - tables.boltTopEulerValues[capacity - 1], 0.15f, 1e-5);
  EXPECT_FLOAT_EQ(tables.boltTopEulerValues[5], 0.468f);
}

// fmod keeps the sign of its argument, so a full turn is added first: -144 becomes 216.
float WrappedYaw(const Nut* nut) {
  const float yaw = std::fmod(nut->transform()->EulerAngles().y + 360.0f, 360.0f);
  return yaw;
}

struct Spin {
  float degrees;
  float seconds;
  float halfWayYaw;  // after half the time, from a start of 0, wrapped to [0, 360)
};

class Spinner : public BoardFixture, public ::testing::WithParamInterface<Spin> {};

TEST_P(Spinner, TurnsTheWorldYawByTheAngleAtConstantSpeedKeepingTheOtherAxes) {
  Nut* nut = LooseNut(R);
  nut->transform()->SetEulerAngles({0, 0, 180});
  const Spin spin = GetParam();
  nut->objectRotator->StartRotation(1, spin.degrees, spin.seconds, spin.degrees < 0);

  Run(spin.seconds / 2);
  // The sampled frame may miss the exact half by one frame's turn, so the tolerance is speed times
  // frame time plus one percent; 360 degrees in 0.5 s is 720 per second.
  EXPECT_NEAR(WrappedYaw(nut), spin.halfWayYaw, std::abs(spin.degrees / spin.seconds) * kFrame * 1.01);
  Run(spin.seconds / 2 + kFrame);
  const eng::Vec3 end = nut->transform()->EulerAngles();
  EXPECT_NEAR(std::fmod(std::fmod(end.y - spin.degrees, 360.0f) + 360.0f, 360.0f), 0, 1e-2);
  // 180 and -180 are the same roll, and either may be read back.
  EXPECT_NEAR(std::abs(end.z), 180, 1e-2);
  EXPECT_NEAR(end.x, 0, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(ScrewAndUnscrew, Spinner,
                         ::testing::Values(Spin{360, 0.5f, 180}, Spin{-288, 0.2f, 216}, Spin{216, 0.3f, 108}));

}  // namespace
}  // namespace cv::test
