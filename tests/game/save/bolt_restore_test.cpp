// What a bolt puts on itself when the level is built, from what was saved.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/board/bolt.h"
#include "game/core/int_array_pref.h"
#include "tests/game/save/level_save_fixture.h"

namespace cv {
namespace {

using Ids = std::vector<int>;

class BoltRestore : public LevelSaveTest {};

// A saved array with nuts in it wins over the level's own nuts, whatever the flag and the switch
// say. An empty array is ambiguous: it leaves the bolt empty if the flag says its nuts changed and
// saving is on, and otherwise the level's {1, 2} are used. Malformed text is logged and then
// treated like an empty array.
TEST_F(BoltRestore, TheSavedArrayAndFlagDecideBetweenSavedLevelAndNoNuts) {
  struct Case {
    const char* name;
    std::optional<std::string> storedText;  // none: never saved
    int initialNutsChanged;
    bool savingOn;
    Ids expected;
    const char* logLine;
  };
  // The stored text of an empty array, which is not the same as having no stored text at all.
  const std::string empty = IntArrayPref::Encode({});
  const Case cases[] = {
      {"never saved", std::nullopt, 0, true, {1, 2}, nullptr},
      {"saved nuts", IntArrayPref::Encode({3, 100, 3}), 0, true, {3, 100, 3}, nullptr},
      {"saved nuts, switch off", IntArrayPref::Encode({3, 4}), 1, false, {3, 4}, nullptr},
      {"emptied in play", empty, 1, true, {}, nullptr},
      {"emptied in play, switch off", empty, 1, false, {1, 2}, nullptr},
      {"cleared", empty, 0, true, {1, 2}, nullptr},
      {"malformed", "garbage", 0, true, {1, 2}, "Corrupt preference file for 0boltData2"},
      {"malformed, emptied in play", "garbage", 1, true, {}, "Corrupt preference file for 0boltData2"},
      {"over capacity",
       IntArrayPref::Encode({5, 6, 7, 8}),
       0,
       true,
       {5, 6, 7},
       "Bolt 0: 4 saved nuts for a capacity of 3; restoring the lowest 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts anew for each case, so preferences and bolts of the case before do not carry over.
    Launch(c.savingOn);
    eng::Log::ClearCapture();
    // The preferences are written before the bolt is added and restored, as the restore reads
    // them. A case without text leaves the key unset.
    if (c.storedText) engine().GetPrefs().SetString("0boltData2", *c.storedText);
    engine().GetPrefs().SetInt("0initialNutControl2", c.initialNutsChanged);
    Bolt* bolt = AddBolt(0, BoltType::Three, {1, 2});
    RestoreBolts();
    EXPECT_EQ(Colors(bolt), c.expected);
    EXPECT_EQ(bolt->activeNutsCount, static_cast<int>(c.expected.size()));
    // The bolt's id is the colour of its last nut, or -1 when it has none. For the case over
    // capacity, {5, 6, 7, 8} is cut to {5, 6, 7} and the id is 7.
    EXPECT_EQ(bolt->boltId, c.expected.empty() ? -1 : c.expected.back());
    if (c.logLine) {
      EXPECT_TRUE(eng::Log::Contains(c.logLine));
    }
  }
}

// Only places saved hidden come back hidden, each in the bolt's hidden list.
TEST_F(BoltRestore, PlacesSavedHiddenComeBackHidden) {
  Launch(true);
  IntArrayPref::Set("4boltData2", {2, 3, 3, 5});
  // The key starts with the place on the bolt, followed by the bolt's id 4. Places 0 and 2 are
  // saved hidden, place 3 is saved as shown, and place 1 has no entry, which also counts as shown.
  engine().GetPrefs().SetInt("0index4unknownPrefControl2", 1);
  engine().GetPrefs().SetInt("2index4unknownPrefControl2", 1);
  engine().GetPrefs().SetInt("3index4unknownPrefControl2", 0);
  Bolt* bolt = AddBolt(4, BoltType::Five, {1}, {0});
  RestoreBolts();
  EXPECT_EQ(Hidden(bolt), (std::vector<bool>{true, false, true, false}));
  // The list holds the very nuts on the bolt, lowest place first, and not copies of them.
  EXPECT_EQ(bolt->unknownNuts, (std::vector<Nut*>{bolt->activeNuts[0], bolt->activeNuts[2]}));
  EXPECT_EQ(bolt->unknownNutsCount, 2);
}

// A bolt saved full of one colour completes as restored: its emptying waits
// for the level start to settle.
TEST_F(BoltRestore, ABoltSavedFullOfOneColourCompletesAfterTheRestoreDelay) {
  Launch(true);
  IntArrayPref::Set("0boltData2", {2, 2, 2});
  Bolt* bolt = AddBolt(0, BoltType::Three, {1});
  RestoreBolts();
  // Completion is decided during the restore, but the three nuts are still on the bolt at this
  // point.
  EXPECT_TRUE(bolt->isItSuccess);
  EXPECT_TRUE(bolt->prefsCompletedWaitDuration);
  EXPECT_EQ(bolt->completedId, 2);
  EXPECT_EQ(bolt->activeNutsCount, 3);
  // Runs just past 4.2 seconds at 60 frames a second: 4.2 * 60 is 252 frames, and one more steps
  // over the end of the delay. The nuts have then moved from the active to the completed list.
  for (int frame = 0; frame < 4.2 * 60 + 1; ++frame) engine().Frame(1.0 / 60);
  EXPECT_EQ(bolt->activeNutsCount, 0);
  EXPECT_EQ(bolt->completedNuts.size(), 3u);
}

}  // namespace
}  // namespace cv
