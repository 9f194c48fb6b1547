#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace cv {

struct NutIdControl;
class Bolt;
class NutPoint;
class Nuts;

// One draggable stack.
class NutControl : public eng::Component {
 public:
  Nuts* nuts = nullptr;
  eng::Vec3 initialPos{0.0f};  // parking place off the board
  NutPoint* currentNutPoint = nullptr;
  eng::GameObject* boltFinder = nullptr;
  eng::Tween goBackTween;
  eng::Tween goBackTween2;
  Bolt* activeBolt = nullptr;
  int durationTopIndexForSecondMode = 0;

  void Start() override;

  // `nutIdControl` null: the stack draws its own colours.
  void GoToTheBoard(NutPoint* nutPoint, const NutIdControl* nutIdControl);
  void MoveInitialPos();
  void GoBack(float duration);
  void GoBackTweenControl();
  void GoToTheBolt(Bolt* bolt);
  void ActiveBoltNeighborControl();  // no caller in play

 private:
  eng::Co GoToTheBoltRoutine();
};

}  // namespace cv
