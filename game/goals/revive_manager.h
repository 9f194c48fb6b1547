#pragma once
#include <vector>

#include "engine/core/singleton.h"

namespace eng {
class Transform;
}

namespace cv {

class Bolt;
class LevelController;
class ReviveBolt;

// The revive after a paid failure: the slots and the cylinder move aside,
// revive bolts slide in, each empties one chosen board bolt, and they slide
// out with those nuts for good.
class ReviveManager : public eng::Singleton<ReviveManager> {
 public:
  // The x positions of k revive bolts.
  struct ReviveBoltPosition {
    std::vector<float> xValues;
  };

  // The level built in this scene; set means a level is in play.
  eng::Ref<LevelController> activeLevelController;
  eng::Transform* cylinderModel = nullptr;
  float openDuration = 0.5f;
  std::vector<ReviveBolt*> reviveBolts;
  std::vector<ReviveBoltPosition> positions;  // entry k - 1 places k revive bolts
  std::vector<Bolt*> currentBolts;            // candidates during the choice
  std::vector<Bolt*> activeBolts;             // the chosen bolts, in choice order
  Bolt* movingBolt = nullptr;
  Bolt* movingBolt2 = nullptr;
  Bolt* movingBolt3 = nullptr;
  std::vector<Bolt*> movingBolts;
  bool isControl = false;

  bool IsLevelInPlay() const { return static_cast<bool>(activeLevelController); }

  void ReviveTimeOpen();
  void MoveReviveBolts();
  void MoveNuts();
  void ReviveTimeClose();
  void SetRevive();

  // How many revive bolts a revive may use: the remote "revive_count" kept
  // within 1 to 3 and within the revive bolts and positions the scene has.
  int ReviveBoltCount() const;

 private:
  eng::Co EndOfMoveWatchRoutine();
  void MoveSlotsAndCylinder(float slotZ, float cylinderZ, float seconds);
  void SendReviveBoltOut(ReviveBolt* reviveBolt);
};

}  // namespace cv
