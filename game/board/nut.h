#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace eng {
class MeshRenderer;
}

namespace cv {

class Bolt;
class JokerBolt;
class ObjectRotator;
class ReviveBolt;
class UnknownPrefsControl;

// One coloured nut. It belongs to at most one bolt at a time.
class Nut : public eng::Component {
 public:
  int id = 0;  // colour id; kJokerId for the joker
  eng::MeshRenderer* meshRenderer = nullptr;
  Bolt* activeBolt = nullptr;    // set as soon as a move towards a bolt starts
  Bolt* neighborBolt = nullptr;  // destination of a move between bolts
  ObjectRotator* objectRotator = nullptr;
  UnknownPrefsControl* unknownPrefsControl = nullptr;
  JokerBolt* jokerBolt = nullptr;
  bool isDefaultMat = true;
  bool unknownNut = false;

  // Working values of the screw motions.
  float targetYValue = 0;
  float duration = 0;
  float durationTop = 0;
  float rotationValue = 0;
  int indexDuration = 0;
  int indexTopDuration = 0;
  int topDurationIndexForSecondMode = 0;
  float oldDuration = 0;
  float oldRotation = 0;
  float initialEulerY = 0;

  eng::Tween actionTween;  // the completion spin
  ReviveBolt* reviveBolt = nullptr;

  // Looks.
  void ChangeMat();
  void ChangeSelectedMat();
  void SetJokerMat();
  void SetUnknownMat(int index);
  void SetUnknownMatSetZero();
  void SetMetalMat();

  // Screwing onto a bolt from a stack.
  void GoToTheBolt(Bolt* bolt);
  // Leaving its bolt for a neighbour: lists change at once, the motion follows.
  void GoToTheNeighborBolt(Bolt* bolt);
  // Restore: hides the nut again when position `index` was saved hidden.
  void UnknownControl(int prefsId, int index);

  // Completion.
  void MoveTheAction(float duration, int rotationIndex);
  void MoveTheGoalManager();
  void MoveTheGoalPos();
  void MoveTheGoalPosRainbow();
  void DisabledNut();
  void Completed(float eulerY);  // no caller in play

  // Revive and swap motions.
  void GoToTheReviveBolt(ReviveBolt* bolt);
  void GoToTheNeighborBoltForSwap(Bolt* bolt);

 private:
  eng::Co GoToTheBoltRoutine(Bolt* bolt);
  eng::Co GoToTheNeighborBoltRoutine(Bolt* bolt);
  eng::Co GoToTheReviveBoltRoutine(ReviveBolt* bolt);
  eng::Co GoToTheNeighborBoltForSwapRoutine(Bolt* bolt);

  // The click of a nut arriving on top of a shaft.
  static void PlayLanding();
  // Takes the nut off its bolt and reads the unscrewing of the place it
  // leaves; gives the height of that shaft's top.
  float LeaveBolt();
  // Unscrews up to `shaftTop`, then hops onto the top of `receiver`'s shaft,
  // at `receiverTop`, in `jumpSeconds`.
  void HopOnto(eng::Component* receiver, float shaftTop, float receiverTop, float jumpSeconds);
};

}  // namespace cv
