#pragma once
#include <string>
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
  int rainbowTotal = 0;  // the level's goal: nuts to collect in all
  int currentRainbowCount = 0;
  int nextRainbowCount = 0;
  float currentIncreaseFilledValue = 0;
  float currentFilledValue = 0;
  float nextFilledValue = 0;

  // The preference counting the completions of a level id: id + "goalIncrease".
  static std::string GoalIncreaseKey(int levelId);

  void OpenGoalUi();
  void SetGoalNuts();
  // Sets the rainbow counter up for a goal of `rainbowCount` nuts (before
  // the goal increase) at place `index` of the layout.
  void SetRainbowNut(GoalNut* rainbowNut, int index, int rainbowCount);
  // Goal panel entrance; frees the board and spawns the first stacks.
  void SetPosition();
  void GoalControl(int id, int boltMaxCount);
  GoalNut* GetActiveGoalNut(int boltId) const;
  void SetClearPrefs();
  // Advances the bar by the nuts one completed bolt brought (its capacity).
  void SetBarFilled(int collectedNuts);
  void CompletedLevelForPrefs();
  void FailedControl();

 private:
  void MoveToLayoutPlace(GoalNut* nut, int index);
  // The bar takes the panel's place once the panel has settled.
  void ShowBar();
  // Frees the board: the first stacks, the tutorial check, the booster bar.
  void StartPlay();
};

}  // namespace cv
