/*
 * Pins down how a 64-bit value is kept as two 32-bit preferences under one key and joined again on
 * reading. The log capture separates a value that was never stored, which is silent, from one with
 * a missing half, which is an error.
 */
#include "game/core/int64_pref.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"

namespace cv {
namespace {

class Int64PrefTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs, so lines it logged while starting are
  // dropped too.
  Int64PrefTest() { eng::Log::ClearCapture(); }
  eng::Prefs& prefs() { return engine.GetPrefs(); }
  eng::Engine engine;
};

// Halves as the two 32-bit integers a reader of the store finds.
TEST_F(Int64PrefTest, SplitsIntoLowAndHighThirtyTwoBitHalves) {
  struct Case {
    int64_t value;
    int32_t low;
    int32_t high;
  };
  // A low half of all ones reads as -1. Joining must not spread its sign: 0x7fffffff'ffffffff
  // would otherwise come back as -1.
  const Case cases[] = {
      {0, 0, 0},
      {1, 1, 0},
      {0x00000001'00000000, 0, 1},
      {0x7fffffff'ffffffff, -1, 0x7fffffff},
      {-1, -1, -1},
      {0x08de'492d'4a2c'e000, 0x4a2ce000, 0x08de492d},  // 2026-01-01T12:00 in ticks
  };
  for (const Case& c : cases) {
    Int64Pref::Set("NewLifeTimerStartTime", c.value);
    EXPECT_EQ(prefs().GetInt("NewLifeTimerStartTime_lowBits"), c.low) << c.value;
    EXPECT_EQ(prefs().GetInt("NewLifeTimerStartTime_highBits"), c.high) << c.value;
    EXPECT_EQ(Int64Pref::Get("NewLifeTimerStartTime"), c.value);
  }
}

TEST_F(Int64PrefTest, AMissingValueReadsAsTheDefault) {
  EXPECT_EQ(Int64Pref::Get("T", 42), 42);
  EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(Int64PrefTest, OneHalfAloneReadsAsTheDefaultAndIsLogged) {
  prefs().SetInt("T_highBits", 7);
  EXPECT_EQ(Int64Pref::Get("T", 42), 42);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "Preference T has only one of its two halves stored"));
}

}  // namespace
}  // namespace cv
