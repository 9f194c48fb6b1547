/*
 * Computes a mesh's box by growing it over its vertices.
 */
#include "engine/render/mesh.h"

#include <glm/common.hpp>

namespace eng {

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of a box that lies away from it.
  bounds = {vertices.front().position, vertices.front().position};
  for (const Vertex& v : vertices) {
    bounds.min = glm::min(bounds.min, v.position);
    bounds.max = glm::max(bounds.max, v.position);
  }
}

}  // namespace eng
