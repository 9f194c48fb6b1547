// A stack's return to its slot and its placement onto a bolt.
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/timing_table.h"
#include "game/board/nut.h"
#include "game/board/nut_control.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr double kNutSpacingSeconds = 0.1;
constexpr double kEmptyStackSeconds = 0.1;
constexpr double kSwitchOffAfterSeconds = 1;

// How long the last nut still moves once it has started: its rise to the
// top of the shaft and its screw-down.
double LastNutMotionSeconds(const Nut& last) {
  const BoltManager* bolts = BoltManager::Instance();
  // The nut's own GoToTheBolt routine sets both indices, so the sum means something only once that
  // nut has set off.
  return TimingEntry(bolts->durationList, last.indexDuration, "durationList") +
         TimingEntry(bolts->durationTopList, last.indexTopDuration, "durationTopList");
}

}  // namespace

void NutControl::GoBack(float duration) {
  currentNutPoint->isItFull = true;  // it may be picked up again while it flies
  // Two tweens run side by side: the nuts slide back to the origin of the stack object while that
  // object flies to the slot.
  goBackTween2 = eng::tween::LocalMove(nuts->transform(), eng::Vec3(0), duration).SetEase(eng::Ease::Linear);
  goBackTween =
      eng::tween::Move(transform(), currentNutPoint->transform()->Position(), duration).SetEase(eng::Ease::Linear);
}

void NutControl::GoBackTweenControl() {
  goBackTween.Kill();
  goBackTween2.Kill();
  goBackTween = {};
  goBackTween2 = {};
}

void NutControl::GoToTheBolt(Bolt* bolt) {
  if (nuts->collider) nuts->collider->SetEnabled(false);
  activeBolt = bolt;
  StartCoroutine(GoToTheBoltRoutine());
}

eng::Co NutControl::GoToTheBoltRoutine() {
  // The bolt can be destroyed during a wait, so it is held by a reference that is tested again
  // before each later use.
  const eng::Ref<Bolt> bolt(activeBolt);
  const RemoteManager* remote = RemoteManager::Instance();
  const bool secondMode = remote && remote->secondMode;
  bolt->isItContinuous = true;
  if (secondMode) durationTopIndexForSecondMode = 0;

  eng::Ref<Nut> lastNut;
  for (size_t i = 0; i < nuts->listOfAllNuts.size(); ++i) {
    Nut* nut = nuts->listOfAllNuts[i];
    lastNut = nut;
    // Set before the nut starts, because its routine picks the rise time with it. A stack of 3
    // landing on 2 nuts uses entries 0, 1 and 2 here, where the other mode uses 2, 3 and 4.
    if (secondMode) nut->topDurationIndexForSecondMode = durationTopIndexForSecondMode++;
    nut->activeBolt = bolt.get();
    nut->GoToTheBolt(bolt.get());
    co_await eng::Wait{kNutSpacingSeconds};
    if (!bolt) co_return;
  }
  // The last nut set off 0.1 s before this wait, which covers its 0.05 s pause at the top and,
  // outside second mode, leaves about 0.05 s to spare.
  co_await eng::Wait{lastNut ? LastNutMotionSeconds(*lastNut) : kEmptyStackSeconds};
  if (!bolt) co_return;

  bolt->isItContinuous = false;
  bolt->NeighborControl();
  co_await eng::Wait{kSwitchOffAfterSeconds};
  // The nuts now hang under the bolt, so only the emptied stack object is switched off.
  gameObject()->SetActive(false);
}

void NutControl::ActiveBoltNeighborControl() {
  if (activeBolt) activeBolt->NeighborControl();
}

}  // namespace cv
