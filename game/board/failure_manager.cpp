#include "game/board/failure_manager.h"

#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/board/nut_control.h"
#include "game/board/nuts.h"
#include "game/screens/user_interface.h"

namespace cv {
namespace {

const std::vector<Bolt*>& PlayableBolts() { return BoltManager::Instance()->activeBolts; }

int SizeOf(const NutControl* stack) { return stack->nuts ? stack->nuts->nutCount : 0; }

}  // namespace

// With no stack on offer nothing can be judged: stacks are on their way (the
// level start, a spawn in the same frame) or were taken off by the failure
// itself, and a level with nothing to place has not been lost by placing.

bool FailureManager::FailedControl() {
  if (nutControls.empty()) return false;
  for (const Bolt* bolt : PlayableBolts())
    if (bolt->isItContinuous || !bolt->isItFull) return false;
  Failure();
  isItFailureLevel = true;
  return true;
}

bool FailureManager::MaxControlForFailure() {
  if (!maxControl || nutControls.empty()) return false;
  for (const Bolt* bolt : PlayableBolts()) {
    if (bolt->isItContinuous) return false;
    for (const NutControl* stack : nutControls)
      if (bolt->HasRoomFor(SizeOf(stack), false)) return false;
  }
  Failure();
  isItFailureLevel = true;
  return true;
}

bool FailureManager::FailedControlForSecondMode() {
  if (nutControls.empty()) return false;
  for (const Bolt* bolt : PlayableBolts()) {
    if (bolt->isItContinuous) return false;
    for (const NutControl* stack : nutControls)
      if (bolt->HasRoomFor(SizeOf(stack), true)) return false;
  }
  isItFailureLevel = true;
  Failure();
  return true;
}

void FailureManager::Failure() {
  if (UserInterface* screens = UserInterface::Instance()) screens->OpenLevelFailed();
}

void FailureManager::AddNutControl(NutControl* nutControl) { nutControls.push_back(nutControl); }

}  // namespace cv
