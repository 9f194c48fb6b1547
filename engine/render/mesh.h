#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace eng {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
};

// Triangle geometry made by the game's generators; a front end uploads it
// once and draws it wherever a renderer refers to it.
struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  Bounds bounds;

  // Fits `bounds` to the vertices (an empty box at the origin when none).
  void RecalculateBounds();
};

// Meshes are immutable once built and shared between renderers.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace eng
