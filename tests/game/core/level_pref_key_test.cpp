/*
 * Checks that a level key takes its number from the store at the time of the call, with 0 when
 * none is stored.
 */
#include "game/core/level_pref_key.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "game/level/level_manager.h"

namespace cv {
namespace {

TEST(LevelPrefKey, EndsWithTheStoredLevelNumberInDecimal) {
  eng::Engine engine;
  EXPECT_EQ(LevelPrefKey::ForLevel("currentNutCount"), "currentNutCount0");
  engine.GetPrefs().SetInt(kLevelNumberKey, 12);
  EXPECT_EQ(LevelPrefKey::ForLevel("currentNutCount"), "currentNutCount12");
  EXPECT_EQ(LevelPrefKey::ForSaveId(7, "boltData"), "7boltData12");
  // The parts are joined without a separator, and a negative id keeps its sign.
  EXPECT_EQ(LevelPrefKey::ForSaveId(-5, "activeGoalCountt"), "-5activeGoalCountt12");
}

}  // namespace
}  // namespace cv
