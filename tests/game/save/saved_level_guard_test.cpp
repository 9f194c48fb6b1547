// A level number's saved state is restored only onto the level id it was
// played on.
#include "game/board/saved_level_guard.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/board/bolt.h"
#include "game/board/level_design.h"
#include "game/board/nut_point.h"
#include "game/core/int_array_pref.h"
#include "tests/game/save/level_save_fixture.h"

namespace cv {
namespace {

using Ids = std::vector<int>;

class SavedLevelGuardTest : public LevelSaveTest {
 protected:
  void BuildLevel() {
    AddBolt(0, BoltType::Three, {1, 2});
    AddBolt(1, BoltType::Three);
    RestoreBolts();
  }

  // Level id 7 played at level number 2 and left with the switch on.
  void PlayLevelSevenAndLeave() {
    Launch(true, 7);
    BuildLevel();
    MoveTop(bolts[0], bolts[1]);
    Offer(left, {3, 3});
    design->currentIndex = 5;
    engine().GetPrefs().SetInt("-5activeGoalCountt2", 12);
    engine().GetPrefs().SetInt("1lockPrefsBolt2", 1);
    engine().GetPrefs().SetInt("1rwPrefsBolt2", 1);
    LeaveGame();
  }
};

TEST_F(SavedLevelGuardTest, TheSameLevelIdResumes) {
  PlayLevelSevenAndLeave();
  Launch(true, 7);
  BuildLevel();
  EXPECT_EQ(Colors(bolts[0]), Ids{1});
  EXPECT_EQ(Colors(bolts[1]), Ids{2});
  EXPECT_EQ(design->currentIndex, 5);
  EXPECT_EQ(left->GetDatas(), (Ids{3, 3}));
  EXPECT_FALSE(eng::Log::Contains("discarded"));
}

// The funnel now plays level id 9 at this level number: nothing of level 7
// reaches it, neither on the bolts nor in the slots, the spawn position, the
// goal count or the opened cells.
TEST_F(SavedLevelGuardTest, AnotherLevelIdStartsAfresh) {
  PlayLevelSevenAndLeave();
  Launch(true, 9);
  BuildLevel();
  EXPECT_EQ(Colors(bolts[0]), (Ids{1, 2}));
  EXPECT_EQ(Colors(bolts[1]), Ids{});
  EXPECT_EQ(design->currentIndex, 0);
  EXPECT_EQ(design->CurrentLevelDesignIndex(), 0);
  EXPECT_EQ(design->CurrentNutCount(), 0);
  EXPECT_EQ(left->GetDatas(), Ids{});
  for (const char* key : {"-5activeGoalCountt2", "1lockPrefsBolt2", "1rwPrefsBolt2", "1boltData2"})
    EXPECT_FALSE(HasPref(key)) << key;
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning,
                                 "Saved level in progress was played on level id 7, not on 9: it is discarded"));
  EXPECT_EQ(PrefInt("savedLevelId2"), 9);
}

TEST_F(SavedLevelGuardTest, OnlyTheFirstClaimOfALevelCanDiscard) {
  PlayLevelSevenAndLeave();
  Launch(true, 9);
  BuildLevel();
  MoveTop(bolts[0], bolts[1]);
  bolts[0]->SaveLevel();
  eng::Log::ClearCapture();
  SavedLevelGuard::Claim(9);
  EXPECT_EQ(IntArrayPref::Get("0boltData2"), Ids{1});
  EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(SavedLevelGuardTest, AnotherLevelNumberKeepsItsOwnState) {
  PlayLevelSevenAndLeave();
  Launch(true, 9);
  engine().GetPrefs().SetInt("LevelNumber", 3);
  BuildLevel();
  EXPECT_EQ(PrefInt("savedLevelId2"), 7);
  EXPECT_EQ(PrefInt("savedLevelId3"), 9);
  EXPECT_TRUE(HasPref("0boltData2"));
}

}  // namespace
}  // namespace cv
