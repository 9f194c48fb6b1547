/*
 * Feeds single lines to ParseScriptLine and checks which of them become commands and what text or
 * JSON value the command carries, with no game running.
 */
#include "app/sim/script_parser.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

// A line without a command is not an error: both fields of the result stay empty. In the last case
// the escaped quote does not end the text, so the hash after the space is still inside it.
TEST(ScriptParserTest, CommentsStartAtAHashOnlyAtAWordsStart) {
  const struct {
    const char* line;
    bool isCommand;
  } cases[] = {{"# a whole-line comment", false},
               {"   ", false},
               {"wait 1 # then look", true},
               {"#wait 1", false},
               {"remote k \"a\\\" #b\"", true}};
  for (const auto& c : cases) {
    const ParsedLine parsed = ParseScriptLine(c.line);
    EXPECT_EQ(parsed.error, "") << c.line;
    EXPECT_EQ(parsed.command.has_value(), c.isCommand) << c.line;
  }
}

TEST(ScriptParserTest, TextValuesKeepAHashInsideThem) {
  // Here the hash does start a word, and only the quotes keep it from opening a comment.
  const ParsedLine remote = ParseScriptLine(R"(remote greeting "hi #1")");
  ASSERT_TRUE(remote.command.has_value()) << remote.error;
  EXPECT_EQ(std::get<RemoteCommand>(*remote.command).value, "hi #1");
  // Without quotes, a#b survives because its hash stands mid-word.
  const ParsedLine pref = ParseScriptLine("pref Tag string a#b");
  ASSERT_TRUE(pref.command.has_value()) << pref.error;
  EXPECT_EQ(std::get<PrefCommand>(*pref.command).value, eng::PrefValue(std::string("a#b")));
}

TEST(ScriptParserTest, RemoteValuesAreAnyJson) {
  const ParsedLine parsed = ParseScriptLine(R"(remote level_funnel {"values": [1, 2]})");
  ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
  const auto& remote = std::get<RemoteCommand>(*parsed.command);
  EXPECT_EQ(remote.key, "level_funnel");
  EXPECT_EQ(remote.value, nlohmann::json::parse(R"({"values":[1,2]})"));
}

}  // namespace
}  // namespace sim
