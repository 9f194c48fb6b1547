/*
 * Checks local time held as whole ticks counted from the first day of year 1. Date fields and ISO
 * text are turned into ticks, ticks are formatted back to whole seconds, and malformed or
 * impossible text gives nullopt. A virtual clock is then moved by amounts in seconds, first by
 * hand and then by an engine that owns it.
 */
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/time.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration

namespace eng {
namespace {

constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;

struct DateCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* label;
  int year, month, day, hour, minute;
  double second;
  int64_t ticks;
};

class DateTicks : public testing::TestWithParam<DateCase> {};

TEST_P(DateTicks, CountFromTheFirstDayOfYearOne) {
  const DateCase& c = GetParam();
  EXPECT_EQ(TicksFromLocal(c.year, c.month, c.day, c.hour, c.minute, c.second), c.ticks);
}

// UnixEpoch worked through: 1970 starts 719162 days after day one, times 86400 is 62135596800
// seconds, and at ten million ticks a second that gives 621355968000000000. A quarter of a second
// is 2500000 ticks.
INSTANTIATE_TEST_SUITE_P(WallClock, DateTicks,
                         testing::Values(DateCase{"YearOne", 1, 1, 1, 0, 0, 0, 0},
                                         DateCase{"SecondDay", 1, 1, 2, 0, 0, 0, kTicksPerDay},
                                         DateCase{"UnixEpoch", 1970, 1, 1, 0, 0, 0, 621355968000000000},
                                         DateCase{"SimStart", 2026, 1, 1, 12, 0, 0, 639028656000000000},
                                         DateCase{"LeapDayLastSecond", 2024, 2, 29, 23, 59, 59, 638448479990000000},
                                         DateCase{"FractionOfASecond", 1, 1, 1, 0, 0, 0.25, kTicksPerSecond / 4}),
                         [](const auto& info) { return std::string(info.param.label); });

struct RoundTripCase {
  const char* text;
  const char* formatted;  // whole seconds, with the T
};

class IsoRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(IsoRoundTrip, ParsesAndFormatsBack) {
  const std::optional<int64_t> ticks = ParseIsoLocal(GetParam().text);
  // Must stop the test on failure, since the optional is dereferenced next.
  ASSERT_TRUE(ticks.has_value());
  EXPECT_EQ(FormatIsoLocal(*ticks), GetParam().formatted);
  // The integer division drops the part below a second, as formatting does: 10:20:30.75 comes back
  // as 10:20:30, not rounded up to 31.
  EXPECT_EQ(ParseIsoLocal(FormatIsoLocal(*ticks)), ticks.value() / kTicksPerSecond * kTicksPerSecond);
}

// Besides the full form, the parser takes a space in place of the T, a time without seconds, and a
// fraction of a second.
INSTANTIATE_TEST_SUITE_P(WallClock, IsoRoundTrip,
                         testing::Values(RoundTripCase{"2026-01-01T12:00:00", "2026-01-01T12:00:00"},
                                         RoundTripCase{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
                                         RoundTripCase{"9999-12-31T23:59:59", "9999-12-31T23:59:59"},
                                         RoundTripCase{"2024-02-29 08:05:09", "2024-02-29T08:05:09"},
                                         RoundTripCase{"2026-03-01T07:30", "2026-03-01T07:30:00"},
                                         RoundTripCase{"2026-06-15T10:20:30.75", "2026-06-15T10:20:30"}));

class IsoRejects : public testing::TestWithParam<const char*> {};

TEST_P(IsoRejects, MalformedOrImpossibleTimes) { EXPECT_EQ(ParseIsoLocal(GetParam()), std::nullopt); }

// 2026 is not a leap year, so February 29 is refused, as are year 0, hour 24 and second 60. The
// signed fields and "nan" are there because a general number parser would let them through. A
// trailing zone letter is refused too.
INSTANTIATE_TEST_SUITE_P(WallClock, IsoRejects,
                         testing::Values("", "tomorrow", "2026-01-01", "2026-01-01X12:00", "2026-02-29T00:00",
                                         "2026-13-01T00:00", "2026-04-31T00:00", "0000-01-01T00:00", "2026-01-01T24:00",
                                         "2026-01-01T12:60", "2026-01-01T-1:00", "2026-01-01T12:-5",
                                         "2026-01-01T12:00:60", "2026-01-01T12:00:-1", "2026-01-01T12:00:nan",
                                         "2026-01-01T12:00:", "2026-01-01T12:00:00Z"));

TEST(VirtualWallClock, AdvancesBySixtiethsWithoutDrift) {
  const int64_t start = *ParseIsoLocal("2026-01-01T12:00:00");
  VirtualWallClock clock(start);
  // A sixtieth of a second is 166666.67 ticks. Cutting each step to whole ticks would lose 2400
  // ticks over these 3600 steps, and rounding each would gain 1200, so the clock has to carry the
  // remainder from step to step.
  for (int i = 0; i < 60 * 60; ++i) clock.Advance(1.0 / 60);
  EXPECT_EQ(clock.NowTicks(), start + 60 * kTicksPerSecond);
  // Set replaces the time outright, so the 2.5 seconds count from start again and format as :02.
  clock.Set(start);
  clock.Advance(2.5);
  EXPECT_EQ(FormatIsoLocal(clock.NowTicks()), "2026-01-01T12:00:02");
}

// The engine moves an injected clock with real frame time, paused or not.
TEST(VirtualWallClock, MovesWithTheEnginesUnscaledFrames) {
  const int64_t start = *ParseIsoLocal("2026-01-01T12:00:00");
  auto owned = std::make_unique<VirtualWallClock>(start);
  EngineConfig config;
  config.clock = std::move(owned);
  Engine engine(std::move(config));
  Time::SetScale(0);
  // 121 frames run and 120 of them move the clock: 120 / 60 is 2 seconds, although the time scale
  // is 0.
  for (int i = 0; i <= 120; ++i) engine.Frame(1.0 / 60);  // frame 0 does not advance
  EXPECT_EQ(Time::NowTicks(), start + 2 * kTicksPerSecond);
}

}  // namespace
}  // namespace eng
