#pragma once
#include "engine/render/mesh.h"

namespace cv {

// The shapes of the board, made once per run. Sizes are those of
// docs/board-scene.md: cells 1 apart, nuts 0.15 apart on the shaft.
struct BoardMeshes {
  BoardMeshes();

  eng::MeshPtr cell;      // flat-top hexagon, circumradius 0.55, top face at y 0
  eng::MeshPtr nut;       // hexagonal nut, 0.12 high, centred on its origin
  eng::MeshPtr shaft[6];  // by capacity (2 to 5): from the cell up to the shaft top
  eng::MeshPtr shaftShadow[6];  // the shaft's plain octagonal prism, for its shadow
  eng::MeshPtr ground;    // a 1 x 1 slab, top face at y 0, scaled to the board

  static BoardMeshes& Current();
};

// A prism of `sides` sides between heights bottom and top, with an optional
// round hole; sides are flat faces, the first corner at `startDegrees`.
eng::MeshPtr MakePrism(const char* name, int sides, float radius, float holeRadius, float bottom, float top,
                       float startDegrees);

}  // namespace cv
