// A level left by losing focus and launched again, with the remote switch
// on (it resumes) and off (it starts from the level file).
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/scene/transform.h"
#include "game/board/bolt.h"
#include "game/board/level_design.h"
#include "game/board/nut.h"
#include "game/board/nut_point.h"
#include "game/core/int_array_pref.h"
#include "tests/game/save/level_save_fixture.h"

namespace cv {
namespace {

using Ids = std::vector<int>;
using Flags = std::vector<bool>;

// Bolt 0 keeps a hidden nut under two others, bolt 1 is left as the level
// set it, bolt 2 is emptied in play, bolt 3 starts empty and takes a nut.
class SaveAndResume : public LevelSaveTest {
 protected:
  void BuildLevel() {
    AddBolt(0, BoltType::Three, {1, 2, 1}, {0});
    AddBolt(1, BoltType::Four, {2, 3});
    AddBolt(2, BoltType::Two, {4, 6});
    AddBolt(3, BoltType::Five);
    RestoreBolts();
  }

  // A first run: the level is built, played a little and left.
  void PlayAndLeave(bool savingOn) {
    Launch(savingOn);
    BuildLevel();
    MoveTop(bolts[2], bolts[3]);
    MoveTop(bolts[2], bolts[3]);
    Offer(left, {5, 5});
    Offer(center, {1, 2, 3}, /*arrived=*/false);
    design->currentIndex = 4;
    LeaveGame();
  }
};

TEST_F(SaveAndResume, WithTheSwitchOnTheLevelResumesAsItWasLeft) {
  PlayAndLeave(true);
  Launch(true);
  BuildLevel();

  EXPECT_EQ(Colors(bolts[0]), (Ids{1, 2, 1}));
  EXPECT_EQ(Hidden(bolts[0]), (Flags{true, false, false}));
  EXPECT_EQ(bolts[0]->unknownNuts, (std::vector<Nut*>{bolts[0]->activeNuts[0]}));
  EXPECT_EQ(bolts[0]->unknownNutsCount, 1);
  EXPECT_EQ(Colors(bolts[1]), (Ids{2, 3}));
  EXPECT_EQ(Colors(bolts[2]), Ids{});  // emptied in play: not refilled from the level
  EXPECT_EQ(Colors(bolts[3]), (Ids{6, 4}));
  EXPECT_EQ(bolts[3]->boltId, 4);
  // The stacks on offer, the one still flying to its slot included.
  EXPECT_EQ(left->GetDatas(), (Ids{5, 5}));
  EXPECT_EQ(center->GetDatas(), (Ids{1, 2, 3}));
  EXPECT_EQ(right->GetDatas(), Ids{});
  EXPECT_EQ(PrefInt("currentNutCount2"), 2);
  EXPECT_EQ(PrefInt("currentLevelDesignIndex2"), 4);
  EXPECT_EQ(design->currentIndex, 4);
}

TEST_F(SaveAndResume, TheSavedStateUsesTheStoredKeysAndEncoding) {
  PlayAndLeave(true);
  Launch(true);
  const eng::Prefs& prefs = engine().GetPrefs();
  EXPECT_EQ(prefs.GetString("0boltData2"), IntArrayPref::Encode({1, 2, 1}));
  EXPECT_EQ(prefs.GetString("2boltData2"), "AQ==");
  EXPECT_EQ(prefs.GetString("3boltData2"), IntArrayPref::Encode({6, 4}));
  EXPECT_EQ(prefs.GetString("10nutPoint2"), IntArrayPref::Encode({5, 5}));
  EXPECT_EQ(prefs.GetString("12nutPoint2"), "AQ==");
  EXPECT_EQ(PrefInt("2initialNutControl2"), 1);
  EXPECT_FALSE(HasPref("1initialNutControl2"));  // unchanged since the level start
  EXPECT_EQ(PrefInt("0index0unknownPrefControl2"), 1);
}

TEST_F(SaveAndResume, AResumedHiddenNutIsRevealedWhenItComesToTheTop) {
  PlayAndLeave(true);
  Launch(true);
  BuildLevel();
  MoveTop(bolts[0], bolts[3]);
  MoveTop(bolts[0], bolts[1]);

  EXPECT_EQ(Hidden(bolts[0]), Flags{false});
  EXPECT_EQ(bolts[0]->unknownNutsCount, 0);
  EXPECT_EQ(PrefInt("0index0unknownPrefControl2"), 0);
}

TEST_F(SaveAndResume, WithTheSwitchOffTheLevelStartsFromItsFile) {
  PlayAndLeave(false);
  Launch(false);
  const eng::Prefs& prefs = engine().GetPrefs();
  for (const char* key : {"0boltData2", "1boltData2", "2boltData2", "3boltData2"})
    EXPECT_EQ(prefs.GetString(key), "AQ==") << key;
  EXPECT_EQ(PrefInt("2initialNutControl2"), 0);
  EXPECT_FALSE(HasPref("10nutPoint2"));
  EXPECT_FALSE(HasPref("currentNutCount2"));

  BuildLevel();
  EXPECT_EQ(Colors(bolts[0]), (Ids{1, 2, 1}));
  EXPECT_EQ(Hidden(bolts[0]), (Flags{true, false, false}));
  EXPECT_EQ(Colors(bolts[2]), (Ids{4, 6}));
  EXPECT_EQ(Colors(bolts[3]), Ids{});
  EXPECT_EQ(design->currentIndex, 0);
}

// Each nut rests at its place: height 0.15 per nut below it from -0.24, and
// turned by the place table's entry for its place on a bolt of that capacity.
TEST_F(SaveAndResume, RestoredNutsRestAtTheirPlaces) {
  PlayAndLeave(true);
  Launch(true);
  BuildLevel();
  const Bolt* bolt = bolts[0];  // capacity 3: places 0, 1, 2 use entries 2, 3, 4
  for (int place = 0; place < 3; ++place) {
    const Nut* nut = bolt->activeNuts[place];
    EXPECT_EQ(nut->activeBolt, bolt);
    EXPECT_EQ(nut->transform()->Parent(), bolt->transform());
    EXPECT_TRUE(nut->gameObject()->ActiveSelf());
    EXPECT_NEAR(nut->transform()->LocalPosition().y, place * 0.15f - 0.24f, 1e-6);
    EXPECT_EQ(nut->indexDuration, place + 2);
    EXPECT_FLOAT_EQ(nut->rotationValue, kPlaceTurns[place + 2]);
    EXPECT_FLOAT_EQ(nut->oldRotation, kPlaceTurns[place + 2]);
    EXPECT_NEAR(nut->transform()->EulerAngles().y, kPlaceTurns[place + 2], 1e-3);
  }
}

}  // namespace
}  // namespace cv
