/*
 * Plays the end of a completed nut: it rises and spins on the shaft, scatters under the goal
 * panel, then flies to a goal counter or shrinks away. The steps are chained by tween callbacks
 * and one random delay, and the destination is chosen only after that delay. The flight and both
 * shrinking endings finish by deactivating the nut, not destroying it.
 */
#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/board/timing_table.h"
#include "game/goals/goal_manager.h"
#include "game/goals/goal_nut.h"

namespace cv {
namespace {

// The nut's pose once it sits under the goal panel.
constexpr float kGoalAreaScale = 2.51524f;
constexpr eng::Vec3 kGoalAreaEuler{100.374f, 0, 0};

// The same generator deals the stack colours, so adding or removing a draw here shifts later deals
// of a given seed.
eng::Random& Rules() { return eng::Engine::Current().GetRandom(); }

// Dereferenced without a check: the handler must exist before any motion that reads its timing.
const DurationAndRotationHandler& Timing() { return *DurationAndRotationHandler::Instance(); }

}  // namespace

// The nut must be on a bolt and have its rotator. A higher rotationIndex means a larger spin in
// the same time, because the table rises: at a base rotation of 360, index 0 gives 288 and index 4
// gives 1440.
void Nut::MoveTheAction(float actionDuration, int rotationIndex) {
  actionTween = eng::tween::LocalMove(transform(), {0, activeBolt->topPointEulerYValue, 0}, actionDuration)
                    .SetEase(eng::Ease::Linear);
  const float spin =
      TimingEntry(BoltManager::Instance()->rotationCompletedValueList, rotationIndex, "rotationCompletedValueList");
  objectRotator->StartRotation(1, -spin, actionDuration, true);
}

void Nut::MoveTheGoalManager() {
  // The rise also drives the local position, so it has to stop before the nut changes parent and
  // starts the scatter move.
  if (actionTween.IsActive()) {
    actionTween.Kill();
    actionTween = {};
  }
  const GoalManager* goals = GoalManager::Instance();
  transform()->SetParent(goals ? goals->goalUiParent : nullptr, true);
  transform()->SetLocalScale(eng::Vec3{kGoalAreaScale});
  transform()->SetLocalEulerAngles(kGoalAreaEuler);

  const float dx = Rules().Range(-1.3f, 1.3f);
  const float dy = Rules().Range(0.1f, 1.9f);
  // Read after the change of parent, so the random offset is applied in the goal panel's space.
  const eng::Vec3 from = transform()->LocalPosition();
  eng::tween::LocalMove(transform(), {from.x + dx, from.y + dy, from.z}, Timing().randomPosDuration)
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this] {
        // A random wait for each nut keeps the nuts of one bolt from flying off together.
        Invoke("FlyOnFromGoalArea", Rules().Range(0.01f, 0.2f), [this] {
          // Looked up again because the scene may have changed during the scatter and the wait.
          // The bolt's own counter comes first, then the rainbow counter while its count is 0 or
          // more; a nut with neither shrinks away.
          const GoalManager* goals = GoalManager::Instance();
          if (activeBolt && activeBolt->activeGoalNut)
            MoveTheGoalPos();
          else if (goals && goals->enableRainbowMode && goals->activeRainbowNut &&
                   goals->activeRainbowNut->currentGoalCount >= 0)
            MoveTheGoalPosRainbow();
          else
            DisabledNut();
        });
      });
}

namespace {

void FlyToCounter(Nut* nut, const GoalNut* counter) {
  if (!counter) {
    nut->DisabledNut();
    return;
  }
  eng::Transform* t = nut->transform();
  const double flight = Timing().moveTheGoalPosDuration;
  eng::Vec3 euler = t->LocalEulerAngles();
  // Draws 0, 1 or 2: half a turn one way, half a turn the other way, or no turn. Both half turns
  // end in the same orientation and differ only in direction.
  const int turn = Rules().Range(0, 3);
  if (turn == 0) euler.z += 180;
  if (turn == 1) euler.z -= 180;
  eng::tween::LocalRotate(t, euler, flight, eng::RotateMode::Literal).SetEase(eng::Ease::Linear);
  // The counter's position is taken once at take-off; the flight does not follow a counter that
  // moves afterwards.
  eng::tween::Move(t, counter->transform()->Position(), flight).SetEase(eng::Ease::InOutSine).OnComplete([nut] {
    nut->gameObject()->SetActive(false);
  });
}

}  // namespace

void Nut::MoveTheGoalPos() { FlyToCounter(this, activeBolt ? activeBolt->activeGoalNut : nullptr); }

void Nut::MoveTheGoalPosRainbow() {
  const GoalManager* goals = GoalManager::Instance();
  FlyToCounter(this, goals ? goals->activeRainbowNut : nullptr);
}

void Nut::DisabledNut() {
  const DurationAndRotationHandler& timing = Timing();
  const double shrink = timing.disabledNutDuration;
  // Swells from the goal area's 2.51524 to 3 first, then shrinks to nothing.
  eng::tween::Scale(transform(), 3.0f, timing.disabledPunchDuration)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this, shrink] {
        eng::tween::Scale(transform(), 0.0f, shrink).SetEase(eng::Ease::Linear).OnComplete([this] {
          gameObject()->SetActive(false);
        });
      });
}

void Nut::Completed(float eulerY) {
  // The spin ends at 0.15 s, when the metal look appears; shrinking starts at 0.2 s and the nut is
  // gone at 0.25 s.
  eng::tween::RotateBy(transform(), {0, 1, 0}, eulerY, 0.15).SetEase(eng::Ease::Linear);
  ENG_INVOKE(SetMetalMat, 0.15);
  eng::tween::Scale(transform(), 0.0f, 0.05).SetDelay(0.2).SetEase(eng::Ease::Linear).OnComplete([this] {
    gameObject()->SetActive(false);
  });
}

}  // namespace cv
