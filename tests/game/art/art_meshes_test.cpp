/*
 * Checks procedurally built meshes by measuring their geometry rather than comparing stored data.
 * A parameterised suite runs the same checks of indices, normals and winding on each listed shape,
 * built with default arguments. The later tests build single shapes and compare bounds and
 * enclosed volume with figures worked out from the same shape structs the builders receive, so
 * changed defaults move both sides together. The last test reads texture coordinates to see which
 * faces can show a mark.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "game/scene/art/board_piece_meshes.h"
#include "game/scene/art/mesh_builder.h"
#include "game/scene/art/prop_meshes.h"

namespace cv::art {
namespace {

using eng::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;

// The volume a closed mesh encloses, by the divergence theorem: positive
// only when its triangles face outwards.
float SignedVolume(const eng::Mesh& mesh) {
  // Each triangle adds the signed volume of the tetrahedron it forms with the origin, a · (b × c)
  // / 6. Parts outside the solid cancel only if the mesh is closed. The sum is kept in double so
  // that many small terms of both signs do not lose precision.
  double volume = 0;
  // Written as i + 2 < size because size - 2 would wrap round on an empty index list, as size_t is
  // unsigned.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
               c = mesh.vertices[mesh.indices[i + 2]].position;
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(volume);
}

// The area is 3√3/2 · r², with r measured from centre to corner, not to a flat: a radius of 1
// gives about 2.598.
float HexagonArea(float cornerRadius) { return 1.5f * std::sqrt(3.0f) * cornerRadius * cornerRadius; }

// The builder is held as a function, so a mesh is made inside the test that checks it and not
// while the tests are being registered.
struct MeshCase {
  const char* name;
  std::function<eng::MeshPtr()> make;
};

class EveryMesh : public testing::TestWithParam<MeshCase> {};

TEST_P(EveryMesh, IsWellFormedAndFacesOutwards) {
  const eng::MeshPtr mesh = GetParam().make();
  ASSERT_TRUE(mesh);
  ASSERT_FALSE(mesh->indices.empty());
  ASSERT_EQ(mesh->indices.size() % 3, 0u);
  // This must come before the loops below, which use the indices to reach into the vertex array
  // unchecked.
  for (uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
  for (const eng::Vertex& v : mesh->vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << GetParam().name;
  // Each triangle is wound the way its vertices' normals face, which is what
  // back-face culling keeps.
  for (size_t i = 0; i < mesh->indices.size(); i += 3) {
    const eng::Vertex& a = mesh->vertices[mesh->indices[i]];
    const eng::Vertex& b = mesh->vertices[mesh->indices[i + 1]];
    const eng::Vertex& c = mesh->vertices[mesh->indices[i + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Zero is accepted, so a triangle without area passes; only one wound against its normals
    // fails. The normals are summed because a smooth surface gives the three corners different
    // ones.
    ASSERT_GE(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << GetParam().name << " triangle " << i / 3;
  }
  // The loop above compares winding with normals only, so a mesh with both turned inwards would
  // pass it. The sign of the volume catches that case.
  EXPECT_GT(SignedVolume(*mesh), 0.0f) << GetParam().name;
}

// The lambdas give builders with different default parameters one common signature. The names
// become test name suffixes, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Art, EveryMesh,
    testing::Values(MeshCase{"nut", [] { return MakeHexNut(); }}, MeshCase{"shaft", [] { return MakeThreadedShaft(); }},
                    MeshCase{"cell", [] { return MakeHexCell(); }}, MeshCase{"ground", [] { return MakeGround(); }},
                    MeshCase{"lock", [] { return MakeLock(); }}, MeshCase{"padlock", [] { return MakePadlock(); }},
                    MeshCase{"key", [] { return MakeKey(); }},
                    MeshCase{"machine", [] { return MakeCleaningMachine(); }},
                    MeshCase{"revive", [] { return MakeReviveBolt(); }},
                    MeshCase{"gift", [] { return MakeGiftBox(); }}),
    [](const testing::TestParamInfo<MeshCase>& info) { return std::string(info.param.name); });

TEST(HexNut, HasItsSizeAndABoreThrough) {
  const NutShape shape;
  const eng::MeshPtr nut = MakeHexNut(shape);
  EXPECT_NEAR(nut->bounds.max.y - nut->bounds.min.y, shape.height, 1e-5f);
  EXPECT_NEAR(nut->bounds.max.z, shape.radius, 1e-4f);  // the corner at 90 degrees
  // A solid hexagon less its bore, less a little for the chamfers.
  const float solid = HexagonArea(shape.radius) * shape.height;
  // The bore is taken as a true cylinder through the full height. The two checks below then hold
  // the real volume between 90 and 100 percent of prism less cylinder, so a nut with a closed bore
  // would be too large.
  const float bore = kPi * shape.bore * shape.bore * shape.height;
  EXPECT_LT(SignedVolume(*nut), solid - bore);
  EXPECT_GT(SignedVolume(*nut), 0.9f * (solid - bore));
}

TEST(HexCell, StandsBelowItsTopFace) {
  const CellShape shape;
  const eng::MeshPtr cell = MakeHexCell(shape);
  EXPECT_NEAR(cell->bounds.max.y, 0.0f, 1e-6f);
  EXPECT_NEAR(cell->bounds.min.y, -shape.thickness, 1e-6f);
  // The tolerance is 8 percent of the full prism, leaving room for shaped edges.
  EXPECT_NEAR(SignedVolume(*cell), HexagonArea(shape.radius) * shape.thickness, 0.08f * HexagonArea(shape.radius) * shape.thickness);
}

TEST(ThreadedShaft, ReachesItsTopWithItsTip) {
  const ShaftShape shape{.radius = 0.07f, .bottom = -0.33f, .top = 0.5f, .pitch = 0.055f, .depth = 0.012f};
  const eng::MeshPtr shaft = MakeThreadedShaft(shape);
  EXPECT_NEAR(shaft->bounds.max.y, shape.top, 1e-4f);
  // Only an upper limit: the shaft may run on below its stated bottom but must not stop short of
  // it.
  EXPECT_LE(shaft->bounds.min.y, shape.bottom);
  // The tolerance is a twelfth of the thread depth, so a thread added outside the radius, reaching
  // 0.082 instead of 0.07, would fail.
  EXPECT_NEAR(shaft->bounds.max.x, shape.radius, 1e-3f);
}

bool Marked(const eng::Vertex& v) { return v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1; }

// A mark lands where its faces' texture coordinates fall in the unit square.
TEST(Marks, GoOnANutsFlanksAndACellsTop) {
  const eng::MeshPtr nut = MakeHexNut();
  bool nutFlankMarked = false;
  for (const eng::Vertex& v : nut->vertices) {
    if (std::abs(v.normal.y) > 0.99f) {
      EXPECT_FALSE(Marked(v)) << "the nut's top and bottom carry no mark";
    }
    // The bore's wall also has level normals, so the distance from the axis is what singles out
    // the outer flanks. One marked vertex is enough.
    if (std::abs(v.normal.y) < 0.01f && glm::length(glm::vec2(v.position.x, v.position.z)) > 0.2f && Marked(v))
      nutFlankMarked = true;
  }
  EXPECT_TRUE(nutFlankMarked);
  const eng::MeshPtr cell = MakeHexCell();
  bool cellTopMarked = false;
  for (const eng::Vertex& v : cell->vertices) {
    // Both conditions are needed: the normal rules out the sides, and the height rules out any
    // upward face lying below y = 0.
    const bool top = v.normal.y > 0.99f && v.position.y > -1e-6f;
    if (!top) {
      EXPECT_FALSE(Marked(v)) << "only the cell's top carries a mark";
    }
    cellTopMarked = cellTopMarked || (top && Marked(v));
  }
  EXPECT_TRUE(cellTopMarked);
}

}  // namespace
}  // namespace cv::art
