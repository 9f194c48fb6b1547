/*
 * Checks FindLevelProblems by taking a sound level, breaking one thing in it and looking for the
 * matching message. SoundLevel parses a fresh level for each call, so a change made by one case
 * cannot reach another. The parameterized test demands exactly one problem, which also catches a
 * rule that fires on something it should accept. The plain tests cover the sound level itself,
 * several faults at once, and the joker colour.
 */
#include "game/level/level_validation.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/level/bolt_data.h"
#include "game/level/level_design_data.h"
#include "game/level/level_json.h"
#include "tests/game/level/level_fixtures.h"

namespace cv {
namespace {

std::unique_ptr<LevelJsonData> SoundLevel() { return LevelJson::Read(test::HandWrittenLevel(7)); }
// The reference cast throws if the record at this index is no bolt, so a changed fixture level
// fails loudly. Records 0 and 1 are bolts: the first holds three nuts, the second is empty with a
// capacity of 2.
BoltData& Bolt(LevelJsonData& level, int index) { return dynamic_cast<BoltData&>(*level.allObjects[index]); }
// The design is record 3, the last one, which is why popping the back of the list leaves a level
// without a design.
LevelDesignData& Design(LevelJsonData& level) { return dynamic_cast<LevelDesignData&>(*level.allObjects[3]); }

struct ProblemCase {
  // Becomes the suffix of the test's name, so it must be unique among the cases and use characters
  // that gtest accepts in names.
  const char* name;
  std::function<void(LevelJsonData&)> spoil;
  const char* problem;  // a fragment of the one problem reported
};

class LevelValidationTest : public ::testing::TestWithParam<ProblemCase> {};

// The baseline for the cases below: a problem already in this level would add to the count of
// every one of them.
TEST(LevelValidation, TheHandWrittenLevelIsSound) {
  EXPECT_TRUE(FindLevelProblems(*SoundLevel(), test::kTestColorCount).empty());
}

TEST_P(LevelValidationTest, ReportsTheProblem) {
  auto level = SoundLevel();
  GetParam().spoil(*level);
  const std::vector<std::string> problems = FindLevelProblems(*level, test::kTestColorCount);
  // The assertion also guards the read of problems[0] that follows.
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems[0]);
  EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
}

// Several cases sit right at a limit. The table has 10 colours, ids 0 to 9, so 10 is the first id
// outside it. Hidden positions count from 0, so on a bolt with three nuts position 3 is the first
// one outside. A spawn stack takes 1 to 5 nuts and is tried with 0 and with 6. A spoiler must
// break one rule alone: the duplicate prefsId case, for example, gives bolt 1 the id of bolt 0 and
// leaves its nuts as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelValidationTest,
    ::testing::Values(
        ProblemCase{"NoLevelDesign", [](LevelJsonData& l) { l.allObjects.pop_back(); }, "no level-design record"},
        ProblemCase{"TwoLevelDesigns",
                    [](LevelJsonData& l) { l.allObjects.push_back(std::make_unique<LevelDesignData>(Design(l))); },
                    "2 level-design records"},
        ProblemCase{"EmptyPalette", [](LevelJsonData& l) { Design(l).activeNutIds.activeNutIds.clear(); },
                    "palette \"activeNutIds\" of the level design (object 3) is empty"},
        ProblemCase{"MoreNutsThanCapacity",
                    [](LevelJsonData& l) {
                      // Uses a valid colour id, so the count of 3 against a capacity of 2 is the
                      // one thing wrong.
                      Bolt(l, 1).activeNuts.activeNutsIds = {1, 1, 1};
                    },
                    "bolt prefsId 1 (object 1) holds 3 nuts, more than its capacity 2"},
        ProblemCase{"NoSuchCapacity", [](LevelJsonData& l) { Bolt(l, 1).boltType = static_cast<BoltType>(6); },
                    "boltType 6 is not a capacity"},
        ProblemCase{"DuplicateSaveId", [](LevelJsonData& l) { Bolt(l, 1).prefsId = 0; },
                    "prefsId 0 is used by object 0 and object 1"},
        ProblemCase{"BoltColourOutsideTable", [](LevelJsonData& l) { Bolt(l, 0).activeNuts.activeNutsIds[2] = 10; },
                    "colour id 10 in bolt prefsId 0 (object 0) \"activeNutsIds\" is outside the colour table"},
        ProblemCase{"NegativeColour", [](LevelJsonData& l) { Design(l).nutIdsHandler[0].nutIds[0] = -1; },
                    "colour id -1 in spawn stack 0"},
        ProblemCase{"PaletteColourOutsideTable", [](LevelJsonData& l) { Design(l).activeNutIds.activeNutIds = {99}; },
                    "colour id 99 in the palette"},
        ProblemCase{"GoalColourOutsideTable", [](LevelJsonData& l) { Design(l).goalHandler[1].nutId = 42; },
                    "colour id 42 in goal 1"},
        ProblemCase{"HiddenPositionOutsideNuts", [](LevelJsonData& l) { Bolt(l, 0).unknownNuts.unknownNutsIds = {3}; },
                    "hidden position 3 is outside its 3 nuts"},
        ProblemCase{"HiddenPositionOnEmptyBolt", [](LevelJsonData& l) { Bolt(l, 1).unknownNuts.unknownNutsIds = {0}; },
                    "hidden position 0 is outside its 0 nuts"},
        ProblemCase{"HiddenPositionTwice",
                    [](LevelJsonData& l) {
                      // Position 1 exists on this bolt, so the repeat is reported and not the
                      // range.
                      Bolt(l, 0).unknownNuts.unknownNutsIds = {1, 1};
                    },
                    "hidden position 1 is listed twice"},
        ProblemCase{"EmptySpawnStack", [](LevelJsonData& l) { Design(l).nutIdsHandler[1].nutIds.clear(); },
                    "spawn stack 1 of \"nutIdsHandler\" has 0 nuts"},
        ProblemCase{"SixNutStack", [](LevelJsonData& l) { Design(l).nutIdsHandler[0].nutIds = {1, 1, 1, 1, 1, 1}; },
                    "has 6 nuts (1 to 5 expected)"},
        ProblemCase{"LevelIdZero", [](LevelJsonData& l) { l.level_id = 0; }, "level_id 0 is below 1"}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

TEST(LevelValidation, ReportsEveryProblemNotJustTheFirst) {
  // Three unrelated faults in three records; a check that stopped at its first finding would miss
  // two of them.
  auto level = SoundLevel();
  Bolt(*level, 1).prefsId = 0;
  Design(*level).activeNutIds.activeNutIds.clear();
  Bolt(*level, 0).unknownNuts.unknownNutsIds = {-1};
  std::string all;
  // Joined into one text so that the order of the problems does not matter.
  for (const std::string& problem : FindLevelProblems(*level, test::kTestColorCount)) all += problem + "\n";
  for (const char* fragment : {"prefsId 0 is used by", "palette", "hidden position -1"})
    EXPECT_NE(all.find(fragment), std::string::npos) << fragment << " missing from\n" << all;
}

TEST(LevelValidation, TheJokerIsAColourOfEveryTable) {
  auto level = SoundLevel();
  // Id 100 lies far beyond the 10 colours of the table and is still accepted, as it stands for the
  // joker.
  Bolt(*level, 0).activeNuts.activeNutsIds = {100, 100};
  // The bolt now has two nuts instead of three, so a hidden position of 2 left in the list would
  // count as a problem of its own.
  Bolt(*level, 0).unknownNuts.unknownNutsIds.clear();
  EXPECT_TRUE(FindLevelProblems(*level, test::kTestColorCount).empty());
}

}  // namespace
}  // namespace cv
