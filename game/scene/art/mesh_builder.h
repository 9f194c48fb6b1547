#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace cv::art {

// Texture coordinates outside the unit square: no material mark is drawn
// there. Generators give marked faces coordinates inside the square, so a
// mark lands where it reads best (the flanks of a nut, the top of a cell).
inline constexpr eng::Vec2 kNoMark{-1, -1};

// A point of a lathe profile: a radius from the y axis at a height. A
// polygonal point follows the lathe's polygon (a hexagon's corners at that
// radius), a round one a circle.
struct ProfilePoint {
  float radius = 0;
  float y = 0;
  bool polygonal = false;
};

// Where marks go on a lathe's band between two profile points.
enum class BandMark { None, EachSide, Top };

// Builds a mesh from parts. Every triangle is wound to face along its
// vertices' normals, counter-clockwise seen from outside in the engine's
// world (so parts never come out inside out).
class MeshBuilder {
 public:
  uint32_t Vertex(eng::Vec3 position, eng::Vec3 normal, eng::Vec2 uv = kNoMark);
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  // A solid of revolution about y. The profile runs round the solid's
  // cross-section with the solid on its left (up the outside, in across the
  // top, down a bore, out along the bottom); each pair of points makes a
  // band with its own, hard-edged, vertices. Polygonal points make `sides`
  // flat faces starting at `startDegrees`; `segments` (a multiple of
  // `sides`) is how finely round bands are cut.
  struct Lathe {
    std::vector<ProfilePoint> profile;
    int sides = 6;
    int segments = 24;
    float startDegrees = 0;
    std::vector<BandMark> marks;  // per band; missing ones are None
    // The heights a side mark spans (across several bands, such as a
    // nut's rims and flank); equal values mean each band's own.
    float markBottom = 0, markTop = 0;
  };
  void AddLathe(const Lathe& lathe);

  // A surface over a grid of columns x rows cells, `at(u, v)` with u and v
  // in 0..1, smooth-shaded. It faces out of the volume it (nearly) wraps,
  // whichever way u and v run. Periodic in u when `wrapU`.
  void AddSurface(int columns, int rows, const std::function<eng::Vec3(float, float)>& at, bool wrapU);

  // A box of half size `half` about `centre`, flat-shaded.
  void AddBox(eng::Vec3 centre, eng::Vec3 half);

  // Another part, placed by `placement` (position, rotation, scale; never a
  // mirror, which would turn it inside out).
  void Append(const MeshBuilder& part, const eng::Mat4& placement) { Append(part.mesh_, placement); }
  void Append(const eng::Mesh& part, const eng::Mat4& placement);

  eng::MeshPtr Build(std::string name) const;
  const eng::Mesh& Mesh() const { return mesh_; }

 private:
  eng::Mesh mesh_;
};

}  // namespace cv::art
