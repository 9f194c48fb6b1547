#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/singleton.h"

namespace cv {

class Nut;
class NutControl;
class NutPoint;
struct NutIdControl;

// The spawner: sends sets of three stacks to the slots, and lends bolts
// their level-start nuts.
class NutControlManager : public eng::Singleton<NutControlManager> {
 public:
  std::vector<NutControl*> leftNutControls;
  std::vector<NutControl*> rightNutControls;
  std::vector<NutControl*> centerNutControls;
  NutPoint* leftPoint = nullptr;
  NutPoint* rightPoint = nullptr;
  NutPoint* centerPoint = nullptr;
  eng::Template nutTemplate;    // copied when nutPool runs out
  eng::Template stackTemplate;  // copied when a slot's pool runs out
  std::vector<Nut*> nutPool;
  std::vector<NutPoint*> listOfAllNutPoints;
  int numberOfSpawn = 3;  // stacks of the set still to be placed
  int prefsControlCount = 0;
  bool spawnerBugState = false;
  int poolIndex = 0;

  void SetPrefsCount();
  void Spawner();
  void SpawnerControl();
  void BugControl();
  void BugControlInvoke();
  void SpawnerForShuffle(const std::vector<int>& currentBoltIds);
  void MoveOutCurrentNutControls();
  Nut* GetNut();

 private:
  using SlotAndPool = std::pair<NutPoint*, std::vector<NutControl*>*>;

  void SpawnerDefault();
  void SpawnerForPrefs();
  // Left, right, center: the order in which every set is dealt.
  std::array<SlotAndPool, 3> SlotsInDealOrder();
  // The first stack of the pool, or a new copy of the stack template.
  NutControl* TakeStack(std::vector<NutControl*>& pool);
  static NutIdControl ShuffleStackColors(int chosenColor);
};

}  // namespace cv
