/*
 * Collects vertices and triangles into one mesh. The lathe, surface and box generators add
 * vertices with outward normals, then pass their indices to Quad and Triangle, which choose the
 * winding from those normals. So vertices must exist, with their final normals, before a triangle
 * uses them. Append is the exception and copies finished indices as they are. Build hands out a
 * copy, so the builder can go on being used.
 */
#include "game/scene/art/mesh_builder.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace cv::art {
namespace {

using eng::Vec2;
using eng::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;

// 0 degrees points along +x and 90 along +z.
Vec3 Radial(float degrees) {
  const float a = degrees * kPi / 180.0f;
  return {std::cos(a), 0, std::sin(a)};
}

// A polygon's radius towards `degrees`: the corners sit at `radius`, the
// sides between them are straight.
float PolygonRadius(float radius, float degrees, int sides, float startDegrees) {
  const float step = 360.0f / static_cast<float>(sides);
  // Folds the angle into one side, measured from that side's middle; the second fmod brings
  // negative angles into range. For a hexagon of radius 1 starting at 0, an angle of 0 gives -30
  // and radius 1 (a corner), and 30 gives 0 and radius 0.866 (mid-side).
  const float within = std::fmod(std::fmod(degrees - startDegrees, step) + step, step) - step / 2;
  return radius * std::cos(kPi / static_cast<float>(sides)) / std::cos(within * kPi / 180.0f);
}

Vec3 ProfileAt(const ProfilePoint& p, float degrees, const MeshBuilder::Lathe& lathe) {
  const float r = p.polygonal ? PolygonRadius(p.radius, degrees, lathe.sides, lathe.startDegrees) : p.radius;
  return Radial(degrees) * r + Vec3(0, p.y, 0);
}

// Mark coordinates on one flat side of a polygonal band: a square as tall
// as the span, centred on the side.
Vec2 SideMark(float along, float sideLength, float y, float bottom, float top) {
  const float size = top - bottom;
  const float middle = (top + bottom) / 2;
  // Divides by the span's height, so top must lie above bottom. On a side 2 long with a span 1
  // tall, u runs from -0.5 to 1.5 and the mark fills the middle half.
  return {0.5f + (along - 0.5f) * sideLength / size, (y - middle) / size + 0.5f};
}

}  // namespace

uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
  const float length = glm::length(normal);
  // A zero normal becomes straight up instead of dividing by zero.
  mesh_.vertices.push_back({position, length > 0 ? normal / length : Vec3(0, 1, 0), uv});
  return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3& pa = mesh_.vertices[a].position;
  const Vec3 face = glm::cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
  // The cross product is twice the area long, so this drops triangles whose doubled area is under
  // 1e-7, such as those that collapse on a lathe's axis.
  if (glm::dot(face, face) < 1e-14f) return;  // no area: nothing to draw
  const Vec3 normals = mesh_.vertices[a].normal + mesh_.vertices[b].normal + mesh_.vertices[c].normal;
  // Callers may give the corners in either order, but wrong normals would turn the triangle round.
  if (glm::dot(face, normals) < 0) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // The corners must follow the quad's outline, since it is split along a to c.
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::AddLathe(const Lathe& lathe) {
  const float step = 360.0f / static_cast<float>(lathe.segments);
  const int perSide = std::max(1, lathe.segments / lathe.sides);
  for (size_t band = 0; band + 1 < lathe.profile.size(); ++band) {
    const ProfilePoint& p0 = lathe.profile[band];
    const ProfilePoint& p1 = lathe.profile[band + 1];
    const BandMark mark = band < lathe.marks.size() ? lathe.marks[band] : BandMark::None;
    const bool flat = p0.polygonal && p1.polygonal;
    // The profile's outward normal: its direction turned to the right.
    const Vec2 tangent{p1.radius - p0.radius, p1.y - p0.y};
    // Repeated profile points have no direction to normalize. The skipped band still uses up its
    // place in `marks`.
    if (glm::dot(tangent, tangent) < 1e-12f) continue;
    // A wall going up, (0, 1), gives (1, 0), away from the axis; a top going inwards, (-1, 0),
    // gives (0, 1), up.
    const Vec2 outward = glm::normalize(Vec2(tangent.y, -tangent.x));
    for (int s = 0; s < lathe.segments; ++s) {
      const float a0 = lathe.startDegrees + step * static_cast<float>(s), a1 = a0 + step;
      const Vec3 q[4] = {ProfileAt(p0, a0, lathe), ProfileAt(p1, a0, lathe), ProfileAt(p1, a1, lathe),
                         ProfileAt(p0, a1, lathe)};
      const float angles[4] = {a0, a0, a1, a1};
      // Across the diagonals, so a quad with one corner on the axis still has a face.
      Vec3 faceNormal = glm::cross(q[2] - q[0], q[3] - q[1]);
      // The diagonals fix only the normal's line, so its sign is taken from the outward direction
      // at the segment's middle.
      if (glm::dot(faceNormal, Radial(a0 + step / 2) * outward.x + Vec3(0, outward.y, 0)) < 0) faceNormal = -faceNormal;
      // The length of one polygon side: radius 1 with 6 sides gives 1. The larger radius serves
      // both edges, so a mark keeps one scale across a sloping band.
      const float sideLength = 2 * std::max(p0.radius, p1.radius) * std::sin(kPi / static_cast<float>(lathe.sides));
      uint32_t v[4];
      for (int k = 0; k < 4; ++k) {
        // Flat faces share one normal. Round bands take each corner's own direction, so they shade
        // smoothly around the axis but stay hard-edged between bands.
        const Vec3 normal = flat ? faceNormal : Radial(angles[k]) * outward.x + Vec3(0, outward.y, 0);
        Vec2 uv = kNoMark;
        if (mark == BandMark::EachSide) {
          // Corners 2 and 3 lie at the segment's far angle. With 4 segments a side, the last one
          // runs from 0.75 to 1 rather than wrapping back to 0.
          const int inSide = s % perSide + (k >= 2 ? 1 : 0);
          const bool ownSpan = lathe.markTop <= lathe.markBottom;
          uv = SideMark(static_cast<float>(inSide) / static_cast<float>(perSide), sideLength, q[k].y,
                        ownSpan ? std::min(p0.y, p1.y) : lathe.markBottom, ownSpan ? std::max(p0.y, p1.y) : lathe.markTop);
        } else if (mark == BandMark::Top) {
          // Projects the mark straight down the y axis onto a square reaching 0.8 of the radius
          // each way. At the full radius u is 1.125, outside the mark.
          const float reach = std::max(p0.radius, p1.radius) * 0.8f;
          uv = Vec2(q[k].x, q[k].z) / (2 * reach) + Vec2(0.5f);
        }
        v[k] = Vertex(q[k], normal, uv);
      }
      Quad(v[0], v[1], v[2], v[3]);
    }
  }
}

void MeshBuilder::AddSurface(int columns, int rows, const std::function<Vec3(float, float)>& at, bool wrapU) {
  const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
  const float du = 0.5f / static_cast<float>(columns), dv = 0.5f / static_cast<float>(rows);
  Vec3 centroid{0};
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(columns);
      const float v = static_cast<float>(j) / static_cast<float>(rows);
      // When wrapping, `at` is asked for u slightly outside 0..1 (down to -0.0625 with 8 columns)
      // and must accept it. Otherwise the ends use a one-sided difference.
      const float u0 = wrapU ? u - du : std::max(0.0f, u - du), u1 = wrapU ? u + du : std::min(1.0f, u + du);
      const Vec3 p = at(u, v);
      const Vec3 n = glm::cross(at(u1, v) - at(u0, v), at(u, std::min(1.0f, v + dv)) - at(u, std::max(0.0f, v - dv)));
      Vertex(p, glm::dot(n, n) > 0 ? n : Vec3(0, 1, 0));
      centroid += p;
    }
  const uint32_t last = static_cast<uint32_t>(mesh_.vertices.size());
  centroid /= static_cast<float>(last - first);
  // Outward normals point away from the middle on balance (the divergence
  // of a closed surface's position field is its volume, which is positive).
  float outwardness = 0;
  for (uint32_t k = first; k < last; ++k)
    outwardness += glm::dot(mesh_.vertices[k].position - centroid, mesh_.vertices[k].normal);
  // The whole surface flips together, and it has to happen before the quads below, because
  // Triangle reads these normals.
  if (outwardness < 0)
    for (uint32_t k = first; k < last; ++k) mesh_.vertices[k].normal = -mesh_.vertices[k].normal;
  // Each row holds columns + 1 vertices, so with 4 columns (1, 2) is first + 11. A wrapped surface
  // keeps separate vertices at u 0 and u 1.
  const auto index = [&](int i, int j) { return first + static_cast<uint32_t>(j * (columns + 1) + i); };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) Quad(index(i, j), index(i + 1, j), index(i + 1, j + 1), index(i, j + 1));
}

void MeshBuilder::AddBox(Vec3 centre, Vec3 half) {
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 normal{0};
      normal[axis] = sign;
      // The two axes lying in the face. Each face gets four vertices of its own, 24 in all, so
      // edges stay sharp.
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      uint32_t v[4];
      const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int k = 0; k < 4; ++k) {
        Vec3 p = centre + normal * half;
        p[a] += corners[k][0] * half[a];
        p[b] += corners[k][1] * half[b];
        v[k] = Vertex(p, normal);
      }
      Quad(v[0], v[1], v[2], v[3]);
    }
}

void MeshBuilder::Append(const eng::Mesh& part, const eng::Mat4& placement) {
  const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scaling; a zero scale has no
  // inverse.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (const eng::Vertex& v : part.vertices)
    mesh_.vertices.push_back({Vec3(placement * eng::Vec4(v.position, 1)), glm::normalize(normals * v.normal), v.uv});
  // Indices bypass Triangle, so the winding is not checked again; this is why a mirroring
  // placement is ruled out.
  for (uint32_t i : part.indices) mesh_.indices.push_back(first + i);
}

eng::MeshPtr MeshBuilder::Build(std::string name) const {
  eng::Mesh mesh = mesh_;
  mesh.name = std::move(name);
  // Bounds are worked out on the copy only; the builder's own mesh keeps its old ones.
  mesh.RecalculateBounds();
  return std::make_shared<const eng::Mesh>(std::move(mesh));
}

}  // namespace cv::art
