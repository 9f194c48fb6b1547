/*
 * Passes argument lists, without a program name, to ParseSimOptions and checks which alternative
 * of the returned variant comes back: filled-in options or a string naming the problem.
 */
#include "app/sim/sim_options.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

TEST(SimOptionsTest, ReadsEachOptionAndTheScript) {
  const auto parsed = ParseSimOptions({"--data-dir", "d", "--levels", "l", "--remote-config", "r.json", "play.txt"});
  const auto* options = std::get_if<SimOptions>(&parsed);
  // ASSERT, not EXPECT, because the lines below dereference this pointer.
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->levelsDir, "l");
  EXPECT_EQ(options->remoteConfig, "r.json");
  EXPECT_EQ(options->script, "play.txt");
}

TEST(SimOptionsTest, RejectsWhatItCannotUse) {
  const struct {
    std::vector<std::string_view> args;
    // Compared word for word, so rewording a message in the parser means changing it here too.
    const char* problem;
  } cases[] = {{{"--data-dir"}, "--data-dir needs a value"},
               {{"--fast"}, "unknown option --fast"},
               {{"a.txt", "b.txt"}, "only one SCRIPT may be given (b.txt is a second)"}};
  for (const auto& c : cases) {
    const auto parsed = ParseSimOptions(c.args);
    const auto* problem = std::get_if<std::string>(&parsed);
    ASSERT_NE(problem, nullptr) << c.problem;
    EXPECT_EQ(*problem, c.problem);
  }
}

}  // namespace
}  // namespace sim
