// When the parts of the level save write, and what clearing resets.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/failure_manager.h"
#include "game/board/level_design.h"
#include "game/board/nut.h"
#include "game/board/nut_point.h"
#include "game/core/int_array_pref.h"
#include "game/goals/revive_manager.h"
#include "tests/game/save/level_save_fixture.h"

namespace cv {
namespace {

using Ids = std::vector<int>;

class SaveRules : public LevelSaveTest {
 protected:
  // A played level: bolt 0 changed, a stack in the left slot.
  void Play(bool savingOn) {
    Launch(savingOn);
    AddBolt(0, BoltType::Four, {1, 2});
    AddBolt(1, BoltType::Four, {3});
    RestoreBolts();
    MoveTop(bolts[1], bolts[0]);
    Offer(left, {4});
    design->currentIndex = 3;
  }
};

TEST_F(SaveRules, ALostLevelSavesNothing) {
  Play(true);
  FailureManager::Instance()->isItFailureLevel = true;
  bolts[0]->SaveLevel();
  left->SaveLevelSystem();
  design->SaveLevelSystem();
  engine().SetApplicationFocus(false);
  for (const char* key :
       {"0boltData2", "1boltData2", "10nutPoint2", "11nutPoint2", "currentLevelDesignIndex2", "currentNutCount2"})
    EXPECT_FALSE(HasPref(key)) << key;
}

// A full save as the give-up and settings flows ask it, whatever the switch.
TEST_F(SaveRules, AnExplicitSaveWritesEveryPartWithTheSwitchOff) {
  Play(false);
  for (Bolt* bolt : bolts) bolt->SaveLevel();
  design->SaveLevelSystem();
  for (NutPoint* slot : {left, center, right}) slot->SaveLevelSystem();
  EXPECT_EQ(IntArrayPref::Get("0boltData2"), (Ids{1, 2, 3}));
  EXPECT_EQ(IntArrayPref::Get("1boltData2"), Ids{});
  EXPECT_EQ(IntArrayPref::Get("10nutPoint2"), Ids{4});
  EXPECT_EQ(engine().GetPrefs().GetString("11nutPoint2"), "AQ==");
  EXPECT_EQ(PrefInt("currentLevelDesignIndex2"), 3);
  EXPECT_EQ(PrefInt("currentNutCount2"), 1);
}

TEST_F(SaveRules, TheSlotsSaveOnFocusLossOnlyOnceALevelIsBuilt) {
  Play(true);
  ReviveManager::Instance()->activeLevelController.reset();
  engine().SetApplicationFocus(false);
  EXPECT_FALSE(HasPref("10nutPoint2"));
  EXPECT_TRUE(HasPref("0boltData2"));
}

TEST_F(SaveRules, FocusLossWithTheSwitchOffClearsOnlyPlayableBolts) {
  Play(false);
  Bolt* closed = AddBolt(2, BoltType::Two);
  std::erase(BoltManager::Instance()->activeBolts, closed);  // a special cell still closed
  IntArrayPref::Set("2boltData2", {6});
  engine().SetApplicationFocus(false);
  EXPECT_EQ(IntArrayPref::Get("0boltData2"), Ids{});
  EXPECT_EQ(PrefInt("0initialNutControl2"), 0);
  EXPECT_EQ(IntArrayPref::Get("2boltData2"), Ids{6});
}

// Locks and target cells close again; ad and coin cells, paid for, stay open.
TEST_F(SaveRules, ClearingABoltResetsItsNutsAndItsLockAndTargetCell) {
  Play(true);
  eng::Prefs& prefs = engine().GetPrefs();
  for (const char* key : {"0lockPrefsBolt2", "0targetsBolt2", "0rwPrefsBolt2", "0coinPrefsBolt2"}) prefs.SetInt(key, 1);
  bolts[0]->SaveLevel();
  BoltManager::Instance()->SetClearBoltPrefs();
  EXPECT_EQ(prefs.GetString("0boltData2"), "AQ==");
  EXPECT_EQ(PrefInt("0initialNutControl2"), 0);
  EXPECT_EQ(PrefInt("0lockPrefsBolt2"), 0);
  EXPECT_EQ(PrefInt("0targetsBolt2"), 0);
  EXPECT_EQ(PrefInt("0rwPrefsBolt2"), 1);
  EXPECT_EQ(PrefInt("0coinPrefsBolt2"), 1);
}

// The failed screen clears the save; a paid revive plays on, and a bolt the
// level filled that is then emptied must not come back with its level nuts.
TEST_F(SaveRules, AfterARevivedClearingAnEmptiedBoltStillSavesAsEmptied) {
  Play(true);
  BoltManager::Instance()->SetClearBoltPrefs();
  MoveTop(bolts[0], bolts[1]);
  MoveTop(bolts[0], bolts[1]);
  MoveTop(bolts[0], bolts[1]);
  LeaveGame();
  Launch(true);
  Bolt* bolt = AddBolt(0, BoltType::Four, {1, 2});
  RestoreBolts();
  EXPECT_EQ(Colors(bolt), Ids{});
}

// A hidden nut taken off its bolt still hidden (a booster does it) leaves
// its place's flag set; the save puts the flags right for the nuts it stores.
TEST_F(SaveRules, ASaveStoresTheHiddenFlagsOfTheNutsItSaves) {
  Launch(true);
  Bolt* bolt = AddBolt(0, BoltType::Three, {1, 2}, {0});
  RestoreBolts();
  bolt->activeNuts.clear();  // both nuts taken away, the lower one hidden
  bolt->activeNutsCount = 0;
  Nut* nut = LooseNut(5);
  nut->activeBolt = bolt;
  bolt->AddNut(nut, false, false, true);
  LeaveGame();
  Launch(true);
  bolt = AddBolt(0, BoltType::Three, {1, 2}, {0});
  RestoreBolts();
  EXPECT_EQ(Colors(bolt), Ids{5});
  EXPECT_EQ(Hidden(bolt), std::vector<bool>{false});
  EXPECT_EQ(PrefInt("0index0unknownPrefControl2"), 0);
}

}  // namespace
}  // namespace cv
