/*
 * Runs the level tool inside the test process, with its two output streams captured, and checks
 * exit codes, messages and the files it leaves. The exit codes seen here are 0 for success, 1 for
 * a level or name that is refused and 2 for a wrong command line. Shipped levels serve as sound
 * input, while faulty ones are written to a temporary folder that also takes the exports.
 */
#include "app/levels/levels_tool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/levels/level_commands.h"
#include "game/level/level_json.h"
#include "tests/engine/prefs/temp_dir.h"

namespace levels {
namespace {
namespace fs = std::filesystem;

const fs::path kShipped = fs::path(CORVALLE_SOURCE_DIR) / "content" / "levels";

class LevelsToolTest : public ::testing::Test {
 protected:
  // Clears both streams first, so they hold the output of the latest run only. The views point
  // into `args`, which is taken by value and outlives the call.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    const std::vector<std::string_view> views(args.begin(), args.end());
    return RunLevelsTool(views, out, err);
  }
  // Returns the path of a finished file: the temporary stream is closed before the return.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir.path / name) << text;
    return dir.path / name;
  }
  static std::string Text(const fs::path& file) { return ReadTextFile(file).value_or(""); }

  eng::test::TempDir dir;
  std::ostringstream out, err;
};

TEST_F(LevelsToolTest, ValidateSaysOkForASoundLevel) {
  const std::string file = (kShipped / "level_003.json").string();
  EXPECT_EQ(Run({"validate", file}), 0);
  EXPECT_EQ(out.str(), file + ": ok\n");
}

TEST_F(LevelsToolTest, ValidateReportsEveryProblemOfEveryFileIncludingWhatTheReaderHadToDefault) {
  // One fault for each kind of report: a bolt type that is not a number, six nuts on a bolt that
  // then counts as capacity 5, hidden position 7 among six nuts, and an empty palette. The reports
  // call the bolt object 0 although its objectId is 3, because they give the position in
  // allObjects.
  const fs::path bad = Write("bad.json", R"({"level_id": 4, "allObjects": [
    {"$type": "corvalle.BoltData, Corvalle", "objectId": 3, "boltType": "three", "prefsId": 0,
     "activeNuts": {"activeNutsIds": [0, 0, 0, 0, 0, 0]}, "unknownNuts": {"unknownNutsIds": [7]}},
    {"$type": "corvalle.LevelDesignData, Corvalle", "objectId": 1, "activeNutIds": {"activeNutIds": []}}]})");
  const fs::path broken = Write("broken.json", "{");
  // The third file does not exist. One run must report on all three, so a file that fails must not
  // end it.
  EXPECT_EQ(Run({"validate", bad.string(), broken.string(), (dir.path / "none.json").string()}), 1);
  const std::string report = out.str();
  for (const std::string& line :
       {bad.string() + ": Level file: \"boltType\" of allObjects[0] is \"three\"",
        bad.string() + ": bolt prefsId 0 (object 0) holds 6 nuts, more than its capacity 5",
        bad.string() + ": bolt prefsId 0 (object 0): hidden position 7 is outside its 6 nuts",
        bad.string() + ": the palette \"activeNutIds\" of the level design (object 1) is empty",
        broken.string() + ": Level text is not a JSON object; no level.",
        (dir.path / "none.json").string() + ": cannot be read"})
    EXPECT_NE(report.find(line), std::string::npos) << line << "\nnot in\n" << report;
}

TEST_F(LevelsToolTest, ExportRebuildsAShippedLevelAndWritesItBackUnchanged) {
  const fs::path in = kShipped / "level_005.json";
  EXPECT_EQ(Run({"export", in.string(), "--out", dir.path.string()}), 0);
  const fs::path written = dir.path / "Level 5.json";
  EXPECT_EQ(out.str(), "wrote " + written.string() + "\n");
  // The shipped files are written as the export writes them, bolts numbered
  // in order, so the same records come back as the same text.
  ASSERT_NE(cv::LevelJson::Read(Text(written)), nullptr);
  // Compares the whole text, so a change in key order or spacing fails as well as a changed value.
  EXPECT_EQ(Text(written), Text(in));
}

TEST_F(LevelsToolTest, ExportNumbersTheNameWhenTheFileExists) {
  const std::string in = (kShipped / "level_002.json").string();
  EXPECT_EQ(Run({"export", in, "--out", dir.path.string(), "--name", "two"}), 0);
  EXPECT_EQ(Run({"export", in, "--out", dir.path.string(), "--name", "two"}), 0);
  // The second run cleared the first one's message, so only the numbered name is left. The first
  // file keeps its plain name.
  EXPECT_EQ(out.str(), "wrote " + (dir.path / "two_0.json").string() + "\n");
  EXPECT_TRUE(fs::exists(dir.path / "two.json"));
}

TEST_F(LevelsToolTest, ExportRefusesANameThatLeavesTheFolderAndALevelThatFailsValidation) {
  // This path hides the fixture's stream of the same name; Run still writes to the stream.
  const fs::path out = dir.path / "out";
  EXPECT_EQ(Run({"export", (kShipped / "level_002.json").string(), "--out", out.string(), "--name", "../up"}), 1);
  // "../up" taken from the out folder would land here.
  EXPECT_FALSE(fs::exists(dir.path / "up.json"));
  const fs::path refused = Write("refused.json", R"({"level_id": 4, "allObjects": [
    {"$type": "corvalle.LevelDesignData, Corvalle", "objectId": 1, "activeNutIds": {"activeNutIds": []}}]})");
  EXPECT_EQ(Run({"export", refused.string(), "--out", out.string()}), 1);
  // Without --name the file would be named after level_id 4.
  EXPECT_FALSE(fs::exists(out / "Level 4.json"));
}

TEST_F(LevelsToolTest, ABadCommandLineIsAUsageError) {
  // In order: no command, an unknown one, validate without files, export without a folder, export
  // without a level, and export with two levels.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"play"},
                                             {"validate"},
                                             {"export", "in.json"},
                                             {"export", "--out", "d"},
                                             {"export", "a", "b", "--out", "d"}}) {
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err.str().find("usage: corvalle-levels"), std::string::npos);
  }
}

}  // namespace
}  // namespace levels
