/*
 * Turns the base durations and the base rotation set on the component into the five-step tables
 * that BoltManager holds for the nut motions. Waking fills those tables and keeps each one's step
 * and smallest entry here. BoltManager has to exist by then: without it an error is logged and no
 * table is filled.
 */
#include "game/board/duration_and_rotation_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/board/bolt_manager.h"

namespace cv {

std::vector<float> DurationAndRotationHandler::DescendingTable(float base) {
  std::vector<float> table{base};
  // A base of 360 gives a step of 72 and the entries 360, 288, 216, 144 and 72.
  const float ratio = base / 5;
  for (int i = 0; i < 4; ++i) table.push_back(table.back() - ratio);
  return table;
}

void DurationAndRotationHandler::OnAwakeEvent() {
  if (m_IsDestroyed) return;
  BoltManager* bolts = BoltManager::Instance();
  if (!bolts) {
    eng::Log::Error("DurationAndRotationHandler: no BoltManager in the scene to hold the timing tables");
    return;
  }
  bolts->actionDurationList = DescendingTable(actionDuration);
  actionRatio = actionDuration / 5;
  nextActionValue = bolts->actionDurationList.back();

  bolts->durationList = DescendingTable(boltDuration);
  durationRatio = boltDuration / 5;
  nextDurationValue = bolts->durationList.back();

  bolts->rotationValueList = DescendingTable(rotationIncreaseValue);
  rotateRatio = rotationIncreaseValue / 5;
  nextRotateValue = bolts->rotationValueList.back();

  // Four times each rotation entry, reversed so that the values rise with the index: a base of 360
  // gives 288, 576, 864, 1152, 1440.
  bolts->rotationCompletedValueList.clear();
  for (float spin : bolts->rotationValueList) bolts->rotationCompletedValueList.push_back(spin * 4);
  std::reverse(bolts->rotationCompletedValueList.begin(), bolts->rotationCompletedValueList.end());
}

}  // namespace cv
