#pragma once
#include <vector>

#include "game/scene/art/mesh_builder.h"

namespace cv::art {

// Closed solids the props are built from, each about its own origin.

// An upright cylinder from y0 to y1 with its top and bottom edges bevelled
// by `bevel` (0 for sharp edges).
void AddCylinder(MeshBuilder& b, float radius, float y0, float y1, float bevel, int segments = 24);
// A ring about the y axis: `radius` to the middle of the tube, tube radius
// `tube`.
void AddTorus(MeshBuilder& b, float radius, float tube, int segments = 32, int tubeSegments = 12);
void AddSphere(MeshBuilder& b, eng::Vec3 centre, float radius, int segments = 16);
// A part of a torus in the xy plane, from a0 to a1 degrees about z: a
// padlock's shackle, a ribbon's loop.
void AddArc(MeshBuilder& b, float radius, float tube, float a0, float a1, int segments = 24, int tubeSegments = 10);
// A box with all its edges rounded off by `bevel`.
void AddRoundedBox(MeshBuilder& b, eng::Vec3 centre, eng::Vec3 half, float bevel);
// A half sphere of `radius` on the plane y = base, bulging up by `height`,
// `segments` round and `rings` from its rim to its top.
void AddDome(MeshBuilder& b, float radius, float base, float height, int segments = 24, int rings = 8);
// A flat shape (a convex outline in xz, counter-clockwise seen from above)
// raised from y0 to y1, its top edge bevelled by `bevel`. The top face gets
// texture coordinates 0..1 across the outline's bounds.
void AddSlab(MeshBuilder& b, const std::vector<eng::Vec2>& outline, float y0, float y1, float bevel);

// A rounded rectangle outline in xz, counter-clockwise seen from above.
std::vector<eng::Vec2> RoundedRectOutline(eng::Vec2 half, float cornerRadius, int cornerSegments = 6);

}  // namespace cv::art
