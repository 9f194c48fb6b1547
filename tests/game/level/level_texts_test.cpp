/*
 * Writes small level files into a temporary folder and checks the list that LoadLevelTexts makes
 * of them. A level's place comes from the level_id inside its text: id k lands at index k - 1, and
 * ids without a file leave empty strings. Files that cannot take a place are left out and reported
 * through the log, which is cleared before each test so that a message must come from that test.
 */
#include "game/level/level_texts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "game/level/level_json.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/game/level/level_fixtures.h"

namespace cv {
namespace {

class LevelTextsTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Log::ClearCapture(); }
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before any
  // load reads the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path / name) << text; }
  // Returns 0 for an empty entry. Other text must parse, since the result of Read is dereferenced
  // unchecked.
  static int IdOf(const std::string& text) { return text.empty() ? 0 : LevelJson::Read(text)->level_id; }

  eng::test::TempDir dir;
};

// By name the files run alpha, mid, zeta, which is ids 3, 2, 1. Placing them in name order would
// therefore fail.
TEST_F(LevelTextsTest, EntryKMinusOneHoldsLevelIdKWhateverTheFileName) {
  Write("zeta.json", test::MinimalLevel(1));
  Write("alpha.json", test::MinimalLevel(3));
  Write("mid.json", test::MinimalLevel(2));
  const std::vector<std::string> texts = LoadLevelTexts(dir.path);
  ASSERT_EQ(texts.size(), 3u);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(IdOf(texts[k - 1]), k);
}

TEST_F(LevelTextsTest, AMissingIdLeavesAnEmptyEntry) {
  Write("a.json", test::MinimalLevel(1));
  Write("b.json", test::MinimalLevel(4));
  const std::vector<std::string> texts = LoadLevelTexts(dir.path);
  // The highest id sets the size: ids 1 and 4 give four entries, with indexes 1 and 2 empty.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_TRUE(texts[1].empty());
  EXPECT_TRUE(texts[2].empty());
  EXPECT_EQ(IdOf(texts[3]), 4);
}

TEST_F(LevelTextsTest, TwoFilesWithOneIdKeepTheFirstByNameAndNameBoth) {
  // The later name is written first and the two texts differ, so the result shows that the name
  // decides and not the order of writing.
  Write("b_level.json", test::HandWrittenLevel(2));
  Write("a_level.json", test::MinimalLevel(2));
  const std::vector<std::string> texts = LoadLevelTexts(dir.path);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], test::MinimalLevel(2));
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "a_level.json and "));
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "b_level.json both have level_id 2; keeping a_level.json"));
}

TEST_F(LevelTextsTest, OnlyLevelsTakeAPlace) {
  // This text is a good level with id 1, so the empty entry 0 below shows that the .txt file was
  // passed over.
  Write("notes.txt", test::MinimalLevel(1));
  Write("broken.json", "{ nope");
  Write("zero.json", test::MinimalLevel(0));
  Write("ok.json", test::MinimalLevel(2));
  const std::vector<std::string> texts = LoadLevelTexts(dir.path);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0].empty());
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "broken.json is not a level"));
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "zero.json has level_id 0"));
}

TEST_F(LevelTextsTest, AFolderThatIsNotThereGivesNoTextsAndSaysSo) {
  EXPECT_TRUE(LoadLevelTexts(dir.path / "missing").empty());
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "cannot be read"));
}

}  // namespace
}  // namespace cv
