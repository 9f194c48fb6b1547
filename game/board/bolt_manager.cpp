#include "game/board/bolt_manager.h"

#include <algorithm>

#include "game/board/bolt.h"

namespace cv {

void BoltManager::AddBolt(Bolt* bolt) { activeBolts.push_back(bolt); }

void BoltManager::BoltTargetControl(int currentCount) {
  // A target cell that opens leaves targetBolts while the count is handed on.
  const std::vector<Bolt*> targets = targetBolts;
  for (Bolt* bolt : targets) bolt->TargetControl(currentCount);
}

void BoltManager::RemoveTargetBolt(Bolt* bolt) { std::erase(targetBolts, bolt); }

}  // namespace cv
