/*
 * Makes the board's meshes in the BoardMeshes constructor, sized from the layout constants, and
 * Current fetches the instance held by the running engine's process. The visible pieces come from
 * the art generators. The plain shaft shadows come from MakePrism, which collects two caps and a
 * wall in one MeshBuilder and then turns them into a constant mesh. Caps and outer wall place
 * their corners through Around with the same sides, radius and start angle, so they meet without
 * gaps.
 */
#include "game/scene/board_meshes.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/app/engine.h"
#include "game/scene/art/board_piece_meshes.h"
#include "game/scene/board_layout.h"

namespace cv {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct MeshBuilder {
  eng::Mesh mesh;

  // Appends without looking for an equal vertex. Neighbouring wall sides need their own copies of
  // a shared corner, since their normals differ and a merged vertex would lose the hard edge.
  uint32_t Add(eng::Vec3 position, eng::Vec3 normal, eng::Vec2 uv) {
    mesh.vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
  }
  // Two triangles, a-b-c and a-c-d.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
  }
};

eng::Vec3 Around(float degrees, float radius, float y) {
  const float a = degrees * kPi / 180.0f;
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A ring (or a fan to the centre without a hole) on a cap at height y.
void Cap(MeshBuilder& b, int sides, float radius, float holeRadius, float y, float start, bool up) {
  const eng::Vec3 normal{0, up ? 1.0f : -1.0f, 0};
  const float step = 360.0f / static_cast<float>(sides);
  for (int i = 0; i < sides; ++i) {
    const float a0 = start + step * static_cast<float>(i), a1 = a0 + step;
    const uint32_t o0 = b.Add(Around(a0, radius, y), normal, {0, 0});
    const uint32_t o1 = b.Add(Around(a1, radius, y), normal, {1, 0});
    // With a hole radius of 0 both inner points fall on the centre, so one triangle of the quad
    // has no area and the other is a slice of the fan.
    const uint32_t i0 = b.Add(Around(a0, holeRadius, y), normal, {0, 1});
    const uint32_t i1 = b.Add(Around(a1, holeRadius, y), normal, {1, 1});
    // The corner order flips with the facing, so that each triangle's winding agrees with its
    // normal; Wall does the same for inward and outward sides.
    if (up)
      b.Quad(o0, i0, i1, o1);
    else
      b.Quad(o0, o1, i1, i0);
  }
}

void Wall(MeshBuilder& b, int sides, float radius, float bottom, float top, float start, bool outward) {
  const float step = 360.0f / static_cast<float>(sides);
  for (int i = 0; i < sides; ++i) {
    const float a0 = start + step * static_cast<float>(i), a1 = a0 + step;
    // Taken at the middle of the side, for example 22.5 degrees for the first of 8 sides starting
    // at 0. One normal for all four corners makes the side flat, and radius 1 at height 0 makes it
    // unit length.
    eng::Vec3 normal = Around(a0 + step / 2, 1, 0);
    if (!outward) normal = -normal;
    const uint32_t p0 = b.Add(Around(a0, radius, bottom), normal, {0, 0});
    const uint32_t p1 = b.Add(Around(a1, radius, bottom), normal, {1, 0});
    const uint32_t p2 = b.Add(Around(a1, radius, top), normal, {1, 1});
    const uint32_t p3 = b.Add(Around(a0, radius, top), normal, {0, 1});
    if (outward)
      b.Quad(p0, p3, p2, p1);
    else
      b.Quad(p0, p1, p2, p3);
  }
}

}  // namespace

eng::MeshPtr MakePrism(const char* name, int sides, float radius, float holeRadius, float bottom, float top,
                       float startDegrees) {
  MeshBuilder b;
  b.mesh.name = name;
  Cap(b, sides, radius, holeRadius, top, startDegrees, true);
  Cap(b, sides, radius, holeRadius, bottom, startDegrees, false);
  Wall(b, sides, radius, bottom, top, startDegrees, true);
  if (holeRadius > 0) Wall(b, 24, holeRadius, bottom, top, 0, false);
  // Bounds must be computed here, once all vertices are in, because the mesh is const after the
  // next line.
  b.mesh.RecalculateBounds();
  return std::make_shared<const eng::Mesh>(std::move(b.mesh));
}

BoardMeshes::BoardMeshes() {
  cell = art::MakeHexCell({.radius = kCellRadius, .thickness = kCellThickness, .bevel = 0.045f, .startDegrees = 0});
  // The bore's radius is 0.09 against the shaft's 0.07, which leaves a gap of 0.02 around the
  // shaft.
  nut = art::MakeHexNut({.radius = kNutRadius,
                         .height = kNutHeight,
                         .bore = kShaftRadius + 0.02f,
                         .bevel = 0.018f,
                         .startDegrees = 30});
  // A unit slab, scaled to the board: its rounding is kept small so the
  // scaling does not show.
  ground = art::MakeGround({.half = {0.5f, 0.5f}, .thickness = 0.05f, .cornerRadius = 0.06f, .bevel = 0.008f});
  // Slots 0 and 1 of both arrays stay null, so a capacity must be checked before it is used as an
  // index.
  for (int capacity = kSmallestCapacity; capacity <= kLargestCapacity; ++capacity) {
    // For capacity 5 this is 0.468 + 0.03 = 0.498. The shadow prism gets the same bottom and top,
    // so the shadow is as long as the shaft.
    const float top = ShaftTopHeight(capacity) + kShaftTipClearance;
    shaft[capacity] = art::MakeThreadedShaft(
        {.radius = kShaftRadius, .bottom = kCellTopHeight, .top = top, .pitch = 0.055f, .depth = 0.012f});
    shaftShadow[capacity] = MakePrism("shaft_shadow", 8, kShaftRadius, 0, kCellTopHeight, top, 0);
  }
}

BoardMeshes& BoardMeshes::Current() { return eng::Engine::Current().GetProcess().Get<BoardMeshes>(); }

}  // namespace cv
