/*
 * Checks that a command line, given as a list of words, becomes either filled-in desktop options
 * or a message saying what is wrong with it. Both outcomes come back in one variant, so each test
 * asserts which alternative it holds before reading it. The refused lines form a table that runs
 * through one parameterised test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/desktop_options.h"

namespace desktop {
namespace {

std::variant<DesktopOptions, std::string> Parse(std::vector<std::string_view> args) {
  return ParseDesktopOptions(args);
}

TEST(DesktopOptions, ReadsEveryOption) {
  const auto parsed = Parse({"--data-dir", "d", "--levels", "l", "--remote-config", "r.json", "--screenshot", "s.png",
                             "--frames", "12", "--state-out", "state.json"});
  // The text after << is evaluated only when the assertion fails, so the string is read just when
  // the variant does hold an error.
  ASSERT_TRUE(std::holds_alternative<DesktopOptions>(parsed)) << std::get<std::string>(parsed);
  const DesktopOptions& o = std::get<DesktopOptions>(parsed);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.levelsDir, "l");
  EXPECT_EQ(o.remoteConfig, "r.json");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.stateOut, "state.json");
  EXPECT_FALSE(o.script);
}

TEST(DesktopOptions, AScreenshotWithoutAFrameCountWaitsASecond) {
  const auto parsed = Parse({"--screenshot", "s.png"});
  ASSERT_TRUE(std::holds_alternative<DesktopOptions>(parsed));
  EXPECT_EQ(std::get<DesktopOptions>(parsed).frames, kScreenshotFrames);
}

// A command line that must be refused, with a fragment that must appear somewhere in the message;
// the wording around the fragment is free to change.
struct BadLine {
  std::vector<std::string_view> args;
  const char* problem;
};

class DesktopOptionsRefuse : public testing::TestWithParam<BadLine> {};

TEST_P(DesktopOptionsRefuse, SaysWhatIsWrong) {
  const auto parsed = Parse(GetParam().args);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_NE(std::get<std::string>(parsed).find(GetParam().problem), std::string::npos) << std::get<std::string>(parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DesktopOptionsRefuse,
    testing::Values(BadLine{{"--fullscreen"}, "unknown option --fullscreen"},
                    BadLine{{"--data-dir"}, "--data-dir needs a value"},
                    BadLine{{"--frames", "0"}, "above 0"}, BadLine{{"--frames", "ten"}, "not ten"},
                    BadLine{{"--frames", "5x"}, "not 5x"},
                    BadLine{{"--script", "a.txt", "--frames", "3"}, "leave out --screenshot and --frames"},
                    BadLine{{"level.json"}, "unknown option level.json"}));

}  // namespace
}  // namespace desktop
