/*
 * Schedules the check for a lost level and hands it to FailureManager once the delay has passed.
 * FailedControl picks one of two delayed calls by the mode in force.
 */
#include "game/board/bolt.h"
#include "game/board/duration_and_rotation_handler.h"
#include "game/board/failure_manager.h"
#include "game/services/remote_manager.h"

namespace cv {

void Bolt::FailedControl() {
  const DurationAndRotationHandler* timing = DurationAndRotationHandler::Instance();
  const double delay = timing ? timing->boltDuration : 0.5;
  // The mode is the one in force now, not when the check runs.
  const RemoteManager* remote = RemoteManager::Instance();
  if (remote && remote->secondMode)
    ENG_INVOKE(FailedControlInvokeSecondMode, delay);
  else
    ENG_INVOKE(FailedControlInvoke, delay);
}

void Bolt::FailedControlInvoke() {
  FailureManager* failure = FailureManager::Instance();
  // MaxControlForFailure is a second test, run only when the first returns false.
  if (!failure->FailedControl()) failure->MaxControlForFailure();
}

void Bolt::FailedControlInvokeSecondMode() { FailureManager::Instance()->FailedControlForSecondMode(); }

}  // namespace cv
