#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/prefs/memory_pref_backend.h"
#include "game/level/bolt_data.h"

namespace cv {

class Bolt;
class LevelDesign;
class Nut;
class NutControl;
class NutPoint;

// A level in play as far as its save reads it: the managers, bolts with
// their level records, the three spawn slots and the level-design object,
// built by hand rather than from the scene templates. The preference store
// outlives a run, so a test can leave the game and launch it again.
class LevelSaveTest : public ::testing::Test {
 protected:
  static constexpr int kLevelNumber = 2;
  static constexpr int kLeftSlot = 10;
  static constexpr int kCenterSlot = 11;
  static constexpr int kRightSlot = 12;
  // The place table a bolt's nuts turn by, indexed by place + 5 - capacity.
  static inline const std::vector<float> kPlaceTurns{30, 60, 90, 120, 150};

  LevelSaveTest();
  ~LevelSaveTest() override;

  // A cold start into a built level: `levelId` is the level text played for
  // the stored level number, `savingOn` the remote switch.
  void Launch(bool savingOn, int levelId = 7);
  // Focus lost, then the process ends.
  void LeaveGame();

  // A bolt whose record holds `levelNuts` ("activeNutsIds") and
  // `hiddenPositions` ("unknownNutsIds").
  Bolt* AddBolt(int prefsId, BoltType capacity, const std::vector<int>& levelNuts = {},
                const std::vector<int>& hiddenPositions = {});
  // Runs frames until every bolt's set-up has registered it and restored
  // its nuts (0.1 s after it starts).
  void RestoreBolts();

  // A stack offered in a slot: standing in it, or still flying there.
  NutControl* Offer(NutPoint* slot, const std::vector<int>& colors, bool arrived = true);
  // A nut out of the restore pool, as play puts one on a bolt.
  Nut* LooseNut(int color);
  // The top nut of `from` moves onto `to`, as a transfer leaves them.
  void MoveTop(Bolt* from, Bolt* to);

  static std::vector<int> Colors(const Bolt* bolt);
  static std::vector<bool> Hidden(const Bolt* bolt);

  eng::Engine& engine() { return *engine_; }
  int PrefInt(const std::string& key, int def = -99) const;
  bool HasPref(const std::string& key) const;

  std::vector<Bolt*> bolts;
  NutPoint* left = nullptr;
  NutPoint* center = nullptr;
  NutPoint* right = nullptr;
  LevelDesign* design = nullptr;

 private:
  void BuildManagers(bool savingOn, int levelId);
  NutPoint* AddSlot(const char* name, int prefsId);

  std::shared_ptr<eng::MemoryPrefStore> store_ = std::make_shared<eng::MemoryPrefStore>();
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace cv
