/*
 * Treats the first material slot as the renderer's single material.
 */
#include "engine/render/mesh_renderer.h"

#include <utility>

namespace eng {

const MaterialPtr& MeshRenderer::material() const {
  // The result is a reference, so the empty case needs a null pointer that outlives the call.
  static const MaterialPtr none;
  return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetMaterial(MaterialPtr shared) {
  if (materials.empty())
    materials.push_back(std::move(shared));
  else
    materials.front() = std::move(shared);
}

}  // namespace eng
