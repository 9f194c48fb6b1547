#pragma once
#include "engine/core/math.h"

namespace cv {

// Where cells go and how big the pieces of a bolt are (docs/board-scene.md).
//
// The grid: flat-top hexagons in columns. Column c stands at x = c; within a
// column cells are 1 apart in z, starting at z = kFirstRowZ, and odd columns
// are shifted half a cell further. Every centre lies on HexaGrid's snap
// points (x a multiple of 1, z a multiple of 0.25). The six neighbours of a
// cell are 1 (same column) or 1.118 (next column) away; the next ring starts
// at 1.80, so the neighbour trigger reaches 1.45.
inline constexpr float kCellSpacing = 1.0f;
inline constexpr float kOddColumnShift = 0.5f;
inline constexpr float kFirstRowZ = 3.0f;
// The play plane the slots stand on (docs/stacks-scene.md): bolts stand on it.
inline constexpr float kBoardHeight = 2.4f;

// The ground under the cells in view (docs/board-scene.md): its centre and size.
inline constexpr float kGroundCentreX = 0.0f;
inline constexpr float kGroundCentreZ = 4.75f;
inline constexpr float kGroundWidth = 6.2f;
inline constexpr float kGroundDepth = 5.2f;

// The world position of a bolt standing on the cell at (column, row).
eng::Vec3 CellCentre(int column, int row);

// A bolt's pieces, in the bolt's local space (its origin is the Position of
// its level record; nuts take places 0.15 apart from -0.24 up).
inline constexpr int kSmallestCapacity = 2;
inline constexpr int kLargestCapacity = 5;
inline constexpr float kPlaceStep = 0.15f;
inline constexpr float kBottomPlace = -0.24f;
inline constexpr float kNutHeight = 0.12f;
inline constexpr float kNutRadius = 0.3f;
inline constexpr float kShaftRadius = 0.07f;
inline constexpr float kShaftTipClearance = 0.03f;
inline constexpr float kCellTopHeight = kBottomPlace - kNutHeight / 2 - 0.03f;  // -0.33
inline constexpr float kCellThickness = 0.12f;
inline constexpr float kCellRadius = 0.55f;         // the hexagon's corners
inline constexpr float kCellTriggerRadius = 0.45f;  // what dragged stacks and neighbour triggers touch
inline constexpr float kNeighborReach = 1.0f;       // neighbour trigger radius: reaches centres within 1.45

// Where nuts enter and leave a shaft of this capacity: just above the top
// place, 0.468 for 5 (the bolt's default), one place lower per nut less.
constexpr float ShaftTopHeight(int capacity) {
  return kBottomPlace + kPlaceStep * static_cast<float>(capacity - 1) + kNutHeight / 2 + 0.048f;
}

}  // namespace cv
