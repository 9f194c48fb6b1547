#pragma once
#include "engine/render/mesh.h"

namespace cv::art {

// The board's pieces, each in its own space with y up. Sizes are the
// caller's (the board's layout), so the pieces fit wherever it puts them.

struct NutShape {
  float radius = 0.3f;   // to the hexagon's corners
  float height = 0.12f;
  float bore = 0.09f;    // the hole's radius
  float bevel = 0.018f;  // the chamfer round both rims
  float startDegrees = 30;  // where the first corner points
};
// A hexagonal nut centred on its origin, bored through along y, chamfered on
// both rims. A material's mark shows on each of its six flanks.
eng::MeshPtr MakeHexNut(const NutShape& shape = {});

struct ShaftShape {
  float radius = 0.07f;
  float bottom = -0.33f;
  float top = 0.5f;
  float pitch = 0.055f;  // rise of the thread per turn
  float depth = 0.012f;  // how deep the thread cuts
};
// A threaded shaft standing from `bottom` to `top`, its rounded tip
// included.
eng::MeshPtr MakeThreadedShaft(const ShaftShape& shape = {});

struct CellShape {
  float radius = 0.55f;  // to the corners
  float thickness = 0.12f;
  float bevel = 0.045f;
  float startDegrees = 0;  // a flat-top hexagon
};
// A bevelled hexagonal tile whose top face is at y 0. A material's mark
// shows on its top face.
eng::MeshPtr MakeHexCell(const CellShape& shape = {});

struct GroundShape {
  eng::Vec2 half{3.5f, 4.5f};  // in x and z
  float thickness = 0.3f;
  float cornerRadius = 0.9f;
  float bevel = 0.12f;
};
// The tray the board rests on: a rounded slab whose top is at y 0. Its top
// face runs 0..1 in texture coordinates, for the ground images (the hard
// level's look is a material with the ground_hard image).
eng::MeshPtr MakeGround(const GroundShape& shape = {});

}  // namespace cv::art
