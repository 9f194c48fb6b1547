#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/board/shaft_places.h"
#include "game/board/timing_table.h"
#include "game/goals/revive_bolt.h"
#include "game/services/audio_manager.h"
#include "game/services/haptic_manager.h"

namespace cv {
namespace {

void PlayLanding() {
  if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayLight();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayNutClick();
}

}  // namespace

void Nut::GoToTheReviveBolt(ReviveBolt* bolt) { StartCoroutine(GoToTheReviveBoltRoutine(bolt)); }

eng::Co Nut::GoToTheReviveBoltRoutine(ReviveBolt* receiver) {
  const BoltManager* tables = BoltManager::Instance();
  const float jumpDuration = DurationAndRotationHandler::Instance()->reviveJumpDuration;
  reviveBolt = receiver;

  Bolt* giver = activeBolt;
  giver->RemoveNut(this);
  activeBolt = nullptr;  // the nut leaves the board for good
  const int leavingPlace = PlaceRow(giver->activeNutsCount, giver->maxCount);
  const float shaftTop = giver->topPointEulerYValue;
  oldDuration = TimingEntry(tables->durationList, leavingPlace, "durationList");
  oldRotation = TimingEntry(tables->rotationValueList, leavingPlace, "rotationValueList");
  indexTopDuration = leavingPlace;
  durationTop = TimingEntry(tables->durationTopReverseList, leavingPlace, "durationTopReverseList");

  // A revive bolt reads its place directly, as a shaft of capacity 5 does.
  const int below = receiver->activeNutsCount;
  indexDuration = below;
  targetYValue = PlaceHeight(below);
  duration = TimingEntry(tables->durationList, below, "durationList");
  rotationValue = TimingEntry(tables->rotationValueList, below, "rotationValueList");
  receiver->AddNut(this);

  objectRotator->StartRotation(1, -oldRotation, oldDuration, true);
  const eng::Vec3 here = transform()->LocalPosition();
  eng::tween::LocalMove(transform(), {here.x, shaftTop, here.z}, oldDuration)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this, receiver = eng::Ref<ReviveBolt>(receiver), jumpDuration] {
        if (!receiver) return;
        transform()->SetParent(receiver->transform(), true);
        const float z = transform()->LocalEulerAngles().z;
        eng::tween::LocalRotate(transform(), {0, 0, z + 180}, jumpDuration).SetEase(eng::Ease::Linear);
        eng::tween::LocalJump(transform(), {0, receiver->topPointEulerYValue, 0}, 0.2f, 1, jumpDuration)
            .SetEase(eng::Ease::Linear)
            .OnComplete(PlayLanding);
      });
  co_await eng::Wait{oldDuration + jumpDuration};
  co_await eng::Wait{0.05};

  eng::tween::LocalMoveY(transform(), targetYValue, duration).SetEase(eng::Ease::Linear);
  objectRotator->StartRotation(1, rotationValue, duration, false);
}

}  // namespace cv
