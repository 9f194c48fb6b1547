/*
 * Builds levels through the LevelEditor of a test scene, exports them to JSON files in a temporary
 * data folder and checks the files, the paths and the log. Build puts a level text into the editor
 * and returns the generated LevelController, on which a test sets export_name before it calls
 * ExportLevelJSON. The result is judged by ExportedPath, by reading the file back through
 * LevelJson and by the captured log lines, which are cleared before each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/prefs/pref_backend.h"
#include "engine/scene/game_object.h"
#include "game/level/bolt_data.h"
#include "game/level/level_controller.h"
#include "game/level/level_editor.h"
#include "game/level/level_json.h"
#include "tests/engine/prefs/temp_dir.h"
#include "tests/game/level/level_fixtures.h"
#include "tests/game/level/level_records_match.h"
#include "tests/game/level/level_scene.h"

namespace cv {
namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string, not an
// error, so callers find the problem when they parse the result.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The editor tool: a level text built from templates, then exported into
// the data folder.
class LevelExportTest : public ::testing::Test {
 protected:
  // Runs after the fixture's members are constructed, so lines logged while the engine starts are
  // not counted by the tests.
  void SetUp() override { eng::Log::ClearCapture(); }

  // Makes the scene without level texts, because the text goes straight into the editor. The
  // result is null when the level is refused, so tests that need a level check it first.
  LevelController* Build(const std::string& text) {
    test::MakeLevelScene({});
    editor = eng::FindObjectOfType<LevelEditor>();
    editor->levelJson = text;
    return editor->GenerateSelected();
  }
  std::filesystem::path Folder() const { return dataDir.path / "_Game" / "Data" / "GeneratedLevels"; }

  // Must stay declared before the engine: members are constructed in order, and the engine's
  // configuration reads this path. Destruction runs in reverse, so the engine goes before the
  // folder object.
  eng::test::TempDir dataDir;
  eng::Engine engine{[this] {
    eng::EngineConfig config;
    config.dataDir = dataDir.path;
    return config;
  }()};
  LevelEditor* editor = nullptr;
};

TEST_F(LevelExportTest, ParseExportParseGivesTheSameRecords) {
  LevelController* level = Build(test::HandWrittenLevel(7));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->level_id, 7);
  level->export_name = "Level 7";
  level->ExportLevelJSON();
  ASSERT_EQ(level->ExportedPath(), Folder() / "Level 7.json");
  const auto original = LevelJson::Read(test::HandWrittenLevel(7));
  const auto exported = LevelJson::Read(ReadFile(level->ExportedPath()));
  ASSERT_NE(exported, nullptr);
  test::ExpectSameLevel(*original, *exported);
}

TEST_F(LevelExportTest, BoltsAreNumberedInTheOrderMet) {
  std::string text = test::HandWrittenLevel(7);
  // The searched text is 12 characters long, quotes and space included, and the replacement has
  // the same length. The ids become 5 and 9, so the 0 and 1 expected after the export can only
  // come from renumbering.
  text.replace(text.find("\"prefsId\": 0"), 12, "\"prefsId\": 5");
  text.replace(text.find("\"prefsId\": 1"), 12, "\"prefsId\": 9");
  LevelController* level = Build(text);
  ASSERT_NE(level, nullptr);
  level->export_name = "numbered";
  level->ExportLevelJSON();
  const auto exported = LevelJson::Read(ReadFile(level->ExportedPath()));
  ASSERT_NE(exported, nullptr);
  EXPECT_EQ(dynamic_cast<const BoltData&>(*exported->allObjects[0]).prefsId, 0);
  EXPECT_EQ(dynamic_cast<const BoltData&>(*exported->allObjects[1]).prefsId, 1);
}

TEST_F(LevelExportTest, ALevelThatFailsValidationIsNotBuilt) {
  std::string text = test::HandWrittenLevel(7);
  // Gives the second bolt the id of the first, which makes the duplicate that the refusal message
  // names by object index.
  text.replace(text.find("\"prefsId\": 1"), 12, "\"prefsId\": 0");
  EXPECT_EQ(Build(text), nullptr);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "Level 7 refused: prefsId 0 is used by object 0 and object 1"));
}

TEST_F(LevelExportTest, ExistingFilesAreNotOverwrittenButNumbered) {
  LevelController* level = Build(test::MinimalLevel(3));
  level->export_name = "Level 3";
  // The first export takes the plain name, the second moves to _0, and the third finds both taken
  // and ends at _1.
  for (int i = 0; i < 3; ++i) level->ExportLevelJSON();
  EXPECT_EQ(level->ExportedPath(), Folder() / "Level 3_1.json");
  for (const char* name : {"Level 3.json", "Level 3_0.json", "Level 3_1.json"})
    EXPECT_TRUE(std::filesystem::exists(Folder() / name)) << name;
  std::vector<std::string> renames;
  for (const eng::LogLine& line : eng::Log::Captured()) renames.push_back(line.text);
  // Whole lists are compared, so any other captured line fails the test. The second export logs
  // one rename and the third logs two, as it tries _0 before _1.
  EXPECT_EQ(renames, (std::vector<std::string>{"File exists! Renaming to:Level 3_0.json",
                                               "File exists! Renaming to:Level 3_0.json",
                                               "File exists! Renaming to:Level 3_1.json"}));
}

TEST_F(LevelExportTest, WithoutANameNothingIsWritten) {
  LevelController* level = Build(test::MinimalLevel(3));
  level->ExportLevelJSON();
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "Enter an export name!"));
  EXPECT_TRUE(level->ExportedPath().empty());
  EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(LevelExportTest, ANameCannotLeaveTheExportFolder) {
  LevelController* level = Build(test::MinimalLevel(3));
  // Both kinds of slash are refused, and so is a double dot anywhere, even in "a..b", which has no
  // separator.
  for (const char* name : {"../escaped", "sub/level", "sub\\level", "..", "a..b"}) {
    // Cleared for each name, so a message left by the previous name cannot satisfy the check.
    eng::Log::ClearCapture();
    level->export_name = name;
    level->ExportLevelJSON();
    EXPECT_TRUE(level->ExportedPath().empty()) << name;
    EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "must name a file in the export folder")) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Folder()));
  // This is where "../escaped" would land, one level above the export folder.
  EXPECT_FALSE(std::filesystem::exists(dataDir.path / "_Game" / "Data" / "escaped.json"));
}

}  // namespace
}  // namespace cv
