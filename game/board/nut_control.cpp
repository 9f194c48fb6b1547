/*
 * Moves a draggable stack between its parking place and a spawn slot. Going to the board gives it
 * its colours and activates it before the move; going back deactivates it once it has arrived.
 */
#include "game/board/nut_control.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/nut_point.h"
#include "game/board/nuts.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr double kToSlotSeconds = 0.25;
constexpr double kToParkingSeconds = 0.2;

}  // namespace

void NutControl::Start() {
  // Wherever the stack stands at this moment becomes the place it returns to.
  initialPos = transform()->Position();
  const RemoteManager* remote = RemoteManager::Instance();
  if (boltFinder && remote) boltFinder->transform()->SetLocalEulerAngles({remote->boltFinderRotValue, 0, 0});
}

// The record may be a local of the caller, so it must be used up during this call. The stack knows
// its slot at once, but the slot knows the stack only 0.25 s later.
void NutControl::GoToTheBoard(NutPoint* nutPoint, const NutIdControl* nutIdControl) {
  nuts->SetNutCountAndIds(nutIdControl);
  currentNutPoint = nutPoint;
  gameObject()->SetActive(true);
  // The slot offers the stack only once it has arrived.
  eng::tween::Move(transform(), nutPoint->transform()->Position(), kToSlotSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this, nutPoint] {
        nutPoint->activeNutControl = this;
        nutPoint->isItFull = true;
      });
}

void NutControl::MoveInitialPos() {
  eng::tween::Move(transform(), initialPos, kToParkingSeconds).SetEase(eng::Ease::Linear).OnComplete([this] {
    gameObject()->SetActive(false);
  });
}

}  // namespace cv
