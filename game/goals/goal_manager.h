#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/singleton.h"
#include "engine/tween/tween.h"

namespace eng {
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng

namespace cv {

class GoalNut;

inline constexpr int kRainbowGoalId = -5;

// The goal counter and the goal bar: set-up at level start, counting of
// completed bolts, the completed-level check and the saved goal count.
class GoalManager : public eng::Singleton<GoalManager> {
 public:
  // The counters' positions for one layout.
  struct GoalPosition {
    std::vector<eng::Vec3> positionValues;
    float scale = 1;
  };

  std::vector<GoalPosition> goalPositions;  // entry k - 1: layout of k counters
  std::vector<GoalNut*> goalNuts;           // entry 0 serves as the rainbow counter
  GoalNut* rainbowNut = nullptr;
  int remoteRainbowCount = 0;
  std::vector<GoalNut*> activeGoalNuts;  // counters still open
  eng::Transform* goalUiParent = nullptr;
  eng::SpriteRenderer* goalUiSpriteRenderer = nullptr;
  std::vector<eng::SpriteRenderer*> barSpriteRenderers;
  eng::SpriteRenderer* barFilledSpriteRenderer = nullptr;
  GoalNut* activeRainbowNut = nullptr;
  eng::GameObject* filledSprite = nullptr;
  eng::Transform* filledParent = nullptr;  // its x scale is the fill
  eng::Text* currentValueTxt = nullptr;
  eng::Text* totalValueTxt = nullptr;
  eng::Text* levelNumberTxt = nullptr;
  int isCompletedLevelControlCount = 0;
  bool enableRainbowMode = false;
  int goalCount = 0;
  GoalNut* activeGoalNut = nullptr;
  eng::Tween barFilledTween;
  eng::Tween textIncreaseTween;
  int currentRainbowCount = 0;
  int nextRainbowCount = 0;
  float currentIncreaseFilledValue = 0;
  float currentFilledValue = 0;
  float nextFilledValue = 0;

  void OpenGoalUi();
  void SetGoalNuts();
  void SetRainbowNut(GoalNut* rainbowNut, int index);
  // Goal panel entrance; frees the board and spawns the first stacks.
  void SetPosition();
  void GoalControl(int id, int boltMaxCount);
  GoalNut* GetActiveGoalNut(int boltId) const;
  void SetClearPrefs();
  void SetBarFilled(float nextValue);
  void CompletedLevelForPrefs();
  void FailedControl();
};

}  // namespace cv
