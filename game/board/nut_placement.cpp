// A nut of a placed stack screwing onto its bolt: it joins the bolt at once,
// rises to the top of the shaft, then screws down to its place.
#include "engine/scene/game_object.h"
#include "engine/tween/rotation_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/nut.h"
#include "game/board/object_rotator.h"
#include "game/board/shaft_places.h"
#include "game/board/timing_table.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr double kPauseAtTopSeconds = 0.05;

}  // namespace

void Nut::GoToTheBolt(Bolt* bolt) { StartCoroutine(GoToTheBoltRoutine(bolt)); }

eng::Co Nut::GoToTheBoltRoutine(Bolt* target) {
  const eng::Ref<Bolt> bolt(target);
  const BoltManager* tables = BoltManager::Instance();
  const RemoteManager* remote = RemoteManager::Instance();
  const int below = bolt->activeNutsCount;
  initialEulerY = transform()->LocalEulerAngles().y;
  targetYValue = PlaceHeight(below);
  indexDuration = PlaceRow(below, bolt->maxCount);
  duration = TimingEntry(tables->durationList, indexDuration, "durationList");
  indexTopDuration = below;
  const int topIndex = remote && remote->secondMode ? topDurationIndexForSecondMode : below;
  durationTop = TimingEntry(tables->durationTopList, topIndex, "durationTopList");
  rotationValue = oldRotation = TimingEntry(tables->rotationValueList, indexDuration, "rotationValueList");

  // The nut counts on the bolt before it moves, so the rules already see it.
  bolt->AddNut(this, false, false, true);
  transform()->SetParent(bolt->transform());
  eng::tween::LocalMove(transform(), {0, bolt->topPointEulerYValue, 0}, durationTop)
      .SetEase(eng::Ease::Linear)
      .OnComplete(PlayLanding);
  eng::tween::LocalRotate(transform(), eng::Vec3(0), durationTop).SetEase(eng::Ease::Linear);
  co_await eng::Wait{durationTop};
  co_await eng::Wait{kPauseAtTopSeconds};
  if (!bolt) co_return;

  const bool fillsBolt = below + 1 >= bolt->maxCount;
  eng::tween::LocalMoveY(transform(), targetYValue, duration).SetEase(eng::Ease::Linear).OnComplete([bolt, fillsBolt] {
    if (!fillsBolt || !bolt) return;
    bolt->isItContinuous = false;
    if (bolt->isItSuccess) bolt->CompletedBolt();
  });
  if (objectRotator) objectRotator->StartRotation(1, rotationValue, duration, rotationValue < 0);
}

}  // namespace cv
