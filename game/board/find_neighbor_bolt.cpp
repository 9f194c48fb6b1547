/*
 * Collects a bolt's neighbours from trigger contacts; a cell must already hold its bolt at
 * contact, or it is skipped.
 */
#include "game/board/find_neighbor_bolt.h"

#include "engine/physics/collider.h"
#include "game/board/bolt.h"
#include "game/board/hexa.h"

namespace cv {

void FindNeighborBolt::OnTriggerEnter(eng::Collider* other) {
  Hexa* cell = other->GetComponent<Hexa>();
  if (!cell || !parentBolt || cell == parentBolt->currentHexa || !cell->activeBolt) return;
  parentBolt->neighborBolts.push_back(cell->activeBolt);
}

}  // namespace cv
