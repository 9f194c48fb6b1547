#pragma once
#include <vector>

#include "engine/app/engine.h"

namespace cv {

struct LevelTemplate;

// The level files' objectId of the bolt template of each capacity: the
// capacity itself (2 to 5).
constexpr int BoltObjectId(int capacity) { return capacity; }

// The layer of the bolts' pick colliders (bit 1 << 8 of a ray's mask).
inline constexpr int kBoltPickLayer = 8;

// A copy of the bolt template of a capacity (2 to 5; others are read as 5).
// Its children, in this order (the first child is where a key flies in):
//   "Hexa"         the cell: look, and its trigger tagged "Hexa"
//   "ScrewPart"    the shaft
//   "NeighborFinder" the neighbour trigger, reaching the six adjacent cells
//   "PickCollider" the solid the boosters' ray picks; off until they need it
//   "Lock", "Key", "AdCell", "TargetCell", "CoinCell"
//                  the special cells' components, hidden until their rules
//                  show them
eng::GameObject* MakeBolt(int capacity, eng::Transform* parent);

// The four bolt templates for the level builder.
std::vector<LevelTemplate> BoltTemplates();

}  // namespace cv
