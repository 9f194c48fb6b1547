#include <algorithm>

#include "game/board/bolt.h"
#include "game/board/bolt_manager.h"
#include "game/goals/revive_manager.h"

namespace cv {
namespace {

bool HoldsNuts(const Bolt* bolt) { return bolt->activeNutsCount > 0; }

// Adds every bolt holding nuts with more than `moreNeighboursThan`
// neighbours that is not a candidate yet, rated by its own top colour.
void AddCandidates(std::vector<Bolt*>& candidates, int moreNeighboursThan) {
  const BoltManager* registry = BoltManager::Instance();
  if (!registry) return;
  for (Bolt* bolt : registry->activeBolts) {
    if (!HoldsNuts(bolt) || static_cast<int>(bolt->neighborBolts.size()) <= moreNeighboursThan) continue;
    if (std::find(candidates.begin(), candidates.end(), bolt) != candidates.end()) continue;
    bolt->GetBoltIdRate(bolt->boltId);
    candidates.push_back(bolt);
  }
}

// The most mixed candidate; of equal ones, the last.
std::vector<Bolt*>::iterator MostMixed(std::vector<Bolt*>& candidates) {
  auto chosen = candidates.begin();
  for (auto it = candidates.begin(); it != candidates.end(); ++it)
    if ((*it)->boldIdRatio <= (*chosen)->boldIdRatio) chosen = it;
  return chosen;
}

}  // namespace

// Central bolts before edge bolts, mixed bolts before nearly sorted ones.
// With fewer bolts holding nuts than revive bolts, only those are taken, so
// no revive bolt goes for a bolt that is not there.
void ReviveManager::SetRevive() {
  currentBolts.clear();
  activeBolts.clear();
  const int count = ReviveBoltCount();
  const auto enough = [&] { return static_cast<int>(currentBolts.size()) >= count; };
  AddCandidates(currentBolts, 4);
  if (!enough()) AddCandidates(currentBolts, 3);
  if (!enough()) AddCandidates(currentBolts, -1);
  while (static_cast<int>(activeBolts.size()) < count && !currentBolts.empty()) {
    auto chosen = MostMixed(currentBolts);
    activeBolts.push_back(*chosen);
    currentBolts.erase(chosen);
  }
}

}  // namespace cv
