/*
 * Carries a nut from its bolt to a neighbouring one: it unscrews to the top of its shaft, hops
 * across and screws down. Both bolts are told of the move before the first wait, so the animation
 * follows a change already made. LeaveBolt has to run before HopOnto, which uses the oldDuration
 * and oldRotation it stores, and before activeBolt is reassigned, because it finds the giver
 * there.
 */
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/board/shaft_places.h"
#include "game/board/timing_table.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"

namespace cv {

void Nut::PlayLanding() {
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayLight();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayNutClick();
}

float Nut::LeaveBolt() {
  const BoltManager* tables = BoltManager::Instance();
  Bolt* giver = activeBolt;
  giver->RemoveNut(this);
  // Taken after the removal, the count covers the nuts left on the giver, the same measure as
  // `below` on landing, so the nut unscrews by the row of the place it leaves.
  const int leavingPlace = PlaceRow(giver->activeNutsCount, giver->maxCount);
  oldDuration = TimingEntry(tables->durationList, leavingPlace, "durationList");
  oldRotation = TimingEntry(tables->rotationValueList, leavingPlace, "rotationValueList");
  indexTopDuration = leavingPlace;
  durationTop = TimingEntry(tables->durationTopReverseList, leavingPlace, "durationTopReverseList");
  return giver->topPointEulerYValue;
}

// Only starts the motion: the hop is chained to the end of the rise, and the caller waits
// oldDuration + jumpSeconds itself.
void Nut::HopOnto(eng::Component* receiver, float shaftTop, float receiverTop, float jumpSeconds) {
  objectRotator->StartRotation(1, -oldRotation, oldDuration, true);
  const eng::Vec3 here = transform()->LocalPosition();
  eng::tween::LocalMove(transform(), {here.x, shaftTop, here.z}, oldDuration)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this, shaft = eng::Ref<eng::Component>(receiver), receiverTop, jumpSeconds] {
        if (!shaft) return;
        // Changing the parent first puts the hop's target in the receiver's space, where x and z
        // of 0 lie on its axis.
        transform()->SetParent(shaft->transform(), true);
        const float z = transform()->LocalEulerAngles().z;
        eng::tween::LocalRotate(transform(), {0, 0, z + 180}, jumpSeconds).SetEase(eng::Ease::Linear);
        eng::tween::LocalJump(transform(), {0, receiverTop, 0}, 0.2f, 1, jumpSeconds)
            .SetEase(eng::Ease::Linear)
            .OnComplete(PlayLanding);
      });
}

void Nut::GoToTheNeighborBolt(Bolt* bolt) {
  if (!isDefaultMat) ChangeMat();
  neighborBolt = bolt;
  bolt->isItContinuous = true;
  StartCoroutine(GoToTheNeighborBoltRoutine(bolt));
}

eng::Co Nut::GoToTheNeighborBoltRoutine(Bolt* receiver) {
  const BoltManager* tables = BoltManager::Instance();
  const float jumpDuration = DurationAndRotationHandler::Instance()->jumpDuration;

  const float shaftTop = LeaveBolt();
  activeBolt = receiver;
  // Read before AddNut, or the nut would count itself and aim one place too high.
  const int below = receiver->activeNutsCount;
  indexDuration = PlaceRow(below, receiver->maxCount);
  targetYValue = PlaceHeight(below);
  duration = TimingEntry(tables->durationList, indexDuration, "durationList");
  rotationValue = TimingEntry(tables->rotationValueList, indexDuration, "rotationValueList");
  receiver->AddNut(this, false, false, true);

  HopOnto(receiver, shaftTop, receiver->topPointEulerYValue, jumpDuration);
  co_await eng::Wait{oldDuration + jumpDuration};
  co_await eng::Wait{0.05};

  // Screw down; the nut that fills the receiver frees it.
  eng::tween::LocalMoveY(transform(), targetYValue, duration).SetEase(eng::Ease::Linear).OnComplete([receiver, below] {
    // With maxCount 4, a nut landing on 2 others stops here (3 < 4), while one landing on 3 goes
    // on to free the bolt.
    if (below + 1 < receiver->maxCount) return;
    receiver->isItContinuous = false;
    if (receiver->isItSuccess) receiver->CompletedBolt();
  });
  objectRotator->StartRotation(1, rotationValue, duration, false);
}

}  // namespace cv
