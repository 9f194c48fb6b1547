#include "engine/scene/game_object.h"
#include "game/board/bolt.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/nut.h"
#include "game/goals/revive_bolt.h"

namespace cv {
namespace {

// A revive bolt takes at most this many nuts; a board bolt holds at most
// five, so the limit only guards a scene that breaks that.
constexpr int kReviveBoltRoom = 6;

}  // namespace

void Bolt::GoToTheReviveBolt(ReviveBolt* reviveBolt) { StartCoroutine(GoToTheReviveBoltRoutine(reviveBolt)); }

eng::Co Bolt::GoToTheReviveBoltRoutine(ReviveBolt* reviveBolt) {
  isItContinuous = true;
  Nut* lastMoved = nullptr;
  for (int i = activeNutsCount - 1; i >= 0 && i < activeNutsCount; --i) {
    Nut* nut = activeNuts[i];
    if (!nut || !nut->gameObject()->ActiveSelf()) break;
    if (reviveBolt->activeNutsCount >= kReviveBoltRoom) continue;
    nut->GoToTheReviveBolt(reviveBolt);
    lastMoved = nut;
    co_await eng::Wait{0.1};
  }

  co_await eng::Wait{SettleSeconds(lastMoved, DurationAndRotationHandler::Instance()->reviveJumpDuration)};
  // The emptied bolt takes part in the neighbour flow again, as after a
  // transfer of its own.
  ResumeFlowAfterTransfer(neighborBolt);
}

}  // namespace cv
