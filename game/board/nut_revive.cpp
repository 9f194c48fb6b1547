/*
 * Moves a nut off the board onto a revive bolt, with the same LeaveBolt and HopOnto steps as a
 * move between neighbours. The giver loses the nut and the receiver gains it before the first
 * wait; the routine then waits out the rise and the hop before screwing the nut down.
 */
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/board/bolt_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/board/shaft_places.h"
#include "game/board/timing_table.h"
#include "game/goals/revive_bolt.h"

namespace cv {

void Nut::GoToTheReviveBolt(ReviveBolt* bolt) { StartCoroutine(GoToTheReviveBoltRoutine(bolt)); }

eng::Co Nut::GoToTheReviveBoltRoutine(ReviveBolt* receiver) {
  const BoltManager* tables = BoltManager::Instance();
  const float jumpDuration = DurationAndRotationHandler::Instance()->reviveJumpDuration;
  reviveBolt = receiver;

  // Must come before activeBolt is cleared, since LeaveBolt finds the giver through it.
  const float shaftTop = LeaveBolt();
  activeBolt = nullptr;  // the nut leaves the board for good

  // A revive bolt reads its place directly, as a shaft of capacity 5 does.
  const int below = receiver->activeNutsCount;
  indexDuration = below;
  targetYValue = PlaceHeight(below);
  duration = TimingEntry(tables->durationList, below, "durationList");
  rotationValue = TimingEntry(tables->rotationValueList, below, "rotationValueList");
  receiver->AddNut(this);

  HopOnto(receiver, shaftTop, receiver->topPointEulerYValue, jumpDuration);
  // Matches the two chained tweens of HopOnto, so the screw-down does not compete with them for
  // the nut's position.
  co_await eng::Wait{oldDuration + jumpDuration};
  co_await eng::Wait{0.05};

  eng::tween::LocalMoveY(transform(), targetYValue, duration).SetEase(eng::Ease::Linear);
  objectRotator->StartRotation(1, rotationValue, duration, false);
}

}  // namespace cv
