/*
 * Adds solids to the caller's MeshBuilder, after whatever it already holds. Round solids are
 * described by a lathe profile or by a function of u and v and left to the builder to mesh, while
 * boxes and slabs place their own vertices with normals and join them. Cylinders and boxes cut
 * down a bevel that is too large, but a slab uses its bevel as given.
 */
#include "game/scene/art/solid_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cv::art {
namespace {

using eng::Vec2;
using eng::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;

// Where a rounded box's faces are cut along one axis: finely across each
// rounded edge (inner to half), in one step across the flat middle.
std::vector<float> EdgeSamples(float half, float inner) {
  // Positions must rise from -half to half, since neighbours are joined in order. Half 0.1 and
  // inner 0.06 give -0.1, -0.0968, -0.0884, -0.0752, -0.06 and their mirror images.
  std::vector<float> samples;
  for (float f : {1.0f, 0.92f, 0.71f, 0.38f, 0.0f}) samples.push_back(-inner - (half - inner) * f);
  for (float f : {0.0f, 0.38f, 0.71f, 0.92f, 1.0f}) samples.push_back(inner + (half - inner) * f);
  return samples;
}

}  // namespace

void AddCylinder(MeshBuilder& b, float radius, float y0, float y1, float bevel, int segments) {
  // Half the radius leaves some flat cap, and half the height keeps the two bevels from crossing.
  bevel = std::min({bevel, radius * 0.5f, (y1 - y0) * 0.5f});
  MeshBuilder::Lathe lathe;
  lathe.sides = segments;
  lathe.segments = segments;
  // The profile starts and ends on the axis, which closes both caps.
  lathe.profile = {{0, y0}, {radius - bevel, y0}, {radius, y0 + bevel}, {radius, y1 - bevel}, {radius - bevel, y1},
                   {0, y1}};
  b.AddLathe(lathe);
}

void AddTorus(MeshBuilder& b, float radius, float tube, int segments, int tubeSegments) {
  b.AddSurface(
      segments, tubeSegments,
      [=](float u, float v) {
        // `a` goes round the y axis and `t` round the tube; `r` is the point's distance from the
        // axis, from radius - tube to radius + tube.
        const float a = 2 * kPi * u, t = 2 * kPi * v;
        const float r = radius + tube * std::cos(t);
        return Vec3(r * std::cos(a), tube * std::sin(t), r * std::sin(a));
      },
      true);
}

void AddSphere(MeshBuilder& b, Vec3 centre, float radius, int segments) {
  b.AddSurface(
      segments, segments / 2,
      [=](float u, float v) {
        // `t` is the latitude, from -90 degrees at v 0 to 90 at v 1; at each pole all values of u
        // meet in one point.
        const float a = 2 * kPi * u, t = kPi * (v - 0.5f);
        return centre + radius * Vec3(std::cos(t) * std::cos(a), std::sin(t), std::cos(t) * std::sin(a));
      },
      true);
}

void AddArc(MeshBuilder& b, float radius, float tube, float a0, float a1, int segments, int tubeSegments) {
  const float r0 = a0 * kPi / 180, r1 = a1 * kPi / 180;
  b.AddSurface(
      segments, tubeSegments,
      [=](float u, float v) {
        const float a = r0 + (r1 - r0) * u, t = 2 * kPi * v;
        // The tube's circle is spanned by `out` and z, both square to the direction of the sweep,
        // so its section stays round along the arc.
        const Vec3 out{std::cos(a), std::sin(a), 0};
        return out * radius + (out * std::cos(t) + Vec3(0, 0, 1) * std::sin(t)) * tube;
      },
      false);
  // Round ends close the tube.
  for (float a : {r0, r1}) AddSphere(b, Vec3(std::cos(a), std::sin(a), 0) * radius, tube, tubeSegments);
}

void AddRoundedBox(MeshBuilder& b, Vec3 centre, Vec3 half, float bevel) {
  // Stopping just short of the smallest half size keeps the inner box from collapsing on that
  // axis.
  bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.999f);
  const Vec3 inner = half - Vec3(bevel);
  // Each face is a grid on the sharp box, pushed onto the rounded one: a
  // point's nearest point on the inner box plus the bevel towards it.
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      const int a = (axis + 1) % 3, c = (axis + 2) % 3;
      const std::vector<float> along = EdgeSamples(half[a], inner[a]), across = EdgeSamples(half[c], inner[c]);
      // Taken before the face adds vertices, because the builder may already hold other parts and
      // earlier faces.
      const uint32_t first = static_cast<uint32_t>(b.Mesh().vertices.size());
      for (float y : across)
        for (float x : along) {
          Vec3 q{0};
          q[axis] = sign * half[axis];
          q[a] = x;
          q[c] = y;
          // With half 0.1 and bevel 0.04, the edge point (0.1, 0.1, 0) has its core at (0.06,
          // 0.06, 0) and moves to about (0.088, 0.088, 0) with a normal at 45 degrees. The
          // neighbouring face arrives at the same place, so the two meet without a gap.
          const Vec3 core = glm::clamp(q, -inner, inner);
          const Vec3 out = q - core;
          // Without a bevel `out` has no length and cannot be normalised, so the normal is left
          // zero.
          const Vec3 normal = glm::length(out) > 1e-6f ? glm::normalize(out) : Vec3(0);
          b.Vertex(centre + core + normal * bevel, normal);
        }
      const auto index = [&](size_t i, size_t j) { return first + static_cast<uint32_t>(j * along.size() + i); };
      for (size_t j = 0; j + 1 < across.size(); ++j)
        for (size_t i = 0; i + 1 < along.size(); ++i) b.Quad(index(i, j), index(i + 1, j), index(i + 1, j + 1), index(i, j + 1));
    }
}

void AddDome(MeshBuilder& b, float radius, float base, float height, int segments, int rings) {
  MeshBuilder::Lathe lathe;
  lathe.sides = segments;
  lathe.segments = segments;
  // Starting on the axis gives the dome a flat underside. The loop begins at 1 because the rim is
  // already here, and its last step reaches the axis at the top.
  lathe.profile = {{0, base}, {radius, base}};
  for (int i = 1; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings) * kPi / 2;
    lathe.profile.push_back({radius * std::cos(t), base + height * std::sin(t)});
  }
  b.AddLathe(lathe);
}

void AddSlab(MeshBuilder& b, const std::vector<Vec2>& outline, float y0, float y1, float bevel) {
  // `middle` is the average of the corners. Both caps are fans round it, which needs a convex
  // outline so that it lies inside.
  Vec2 low{1e9f}, high{-1e9f}, middle{0};
  for (Vec2 p : outline) {
    low = glm::min(low, p);
    high = glm::max(high, p);
    middle += p / static_cast<float>(outline.size());
  }
  // Moves a corner towards the middle, not square to its edges, so `bevel` must stay below the
  // distance from the middle to the nearest corner.
  const auto inset = [&](Vec2 p) { return p + glm::normalize(middle - p) * bevel; };
  // The floor avoids dividing by zero when the outline has no extent along an axis.
  const auto uv = [&](Vec2 p) { return (p - low) / glm::max(high - low, Vec2(1e-4f)); };
  const uint32_t centreTop = b.Vertex({middle.x, y1, middle.y}, {0, 1, 0}, uv(middle));
  const uint32_t centreBottom = b.Vertex({middle.x, y0, middle.y}, {0, -1, 0});
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    // Each edge makes its own vertices for cap, side and slope, because one position needs a
    // different normal in each.
    const Vec2 p = outline[i], q = outline[(i + 1) % n];
    const Vec2 pi = inset(p), qi = inset(q);
    b.Triangle(centreTop, b.Vertex({pi.x, y1, pi.y}, {0, 1, 0}, uv(pi)), b.Vertex({qi.x, y1, qi.y}, {0, 1, 0}, uv(qi)));
    b.Triangle(centreBottom, b.Vertex({p.x, y0, p.y}, {0, -1, 0}), b.Vertex({q.x, y0, q.y}, {0, -1, 0}));
    const Vec2 edge = q - p;
    // Points outwards only for the counter-clockwise order: an edge along +z, at the +x side,
    // gives (1, 0, 0). Neighbouring points must differ, since an edge of no length has no
    // direction.
    const Vec3 out = glm::normalize(Vec3(edge.y, 0, -edge.x));
    const Vec3 slope = glm::normalize(out + Vec3(0, 1, 0));
    b.Quad(b.Vertex({p.x, y0, p.y}, out), b.Vertex({q.x, y0, q.y}, out), b.Vertex({q.x, y1 - bevel, q.y}, out),
           b.Vertex({p.x, y1 - bevel, p.y}, out));
    b.Quad(b.Vertex({p.x, y1 - bevel, p.y}, slope), b.Vertex({q.x, y1 - bevel, q.y}, slope),
           b.Vertex({qi.x, y1, qi.y}, slope), b.Vertex({pi.x, y1, pi.y}, slope));
  }
}

std::vector<Vec2> RoundedRectOutline(Vec2 half, float cornerRadius, int cornerSegments) {
  // Keeps the corner centres from passing each other in a narrow rectangle.
  cornerRadius = std::min({cornerRadius, half.x, half.y});
  std::vector<Vec2> outline;
  // Listed by quadrant, so corner n sweeps from 90n degrees to 90 more.
  const Vec2 centres[4] = {{half.x - cornerRadius, half.y - cornerRadius},
                           {-half.x + cornerRadius, half.y - cornerRadius},
                           {-half.x + cornerRadius, -half.y + cornerRadius},
                           {half.x - cornerRadius, -half.y + cornerRadius}};
  // Both ends of each arc are included, and the gaps between arcs become the straight sides: 6
  // segments give 4 * 7 = 28 points.
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= cornerSegments; ++i) {
      const float degrees = 90.0f * static_cast<float>(corner) +
                            90.0f * static_cast<float>(i) / static_cast<float>(cornerSegments);
      outline.push_back(centres[corner] + cornerRadius * Vec2(std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)));
    }
  return outline;
}

}  // namespace cv::art
