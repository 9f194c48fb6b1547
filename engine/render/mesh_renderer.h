#pragma once
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace eng {

// Draws a shared mesh with one material per sub-mesh slot.
class MeshRenderer : public Component {
 public:
  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
  bool castShadows = true;
  // A coarser stand-in drawn into the shadow map in place of `mesh` (null:
  // the mesh itself). Detail finer than a shadow map's texels shows in no
  // shadow, but every triangle of it costs a software renderer twice a frame.
  MeshPtr shadowMesh;

  // The first slot, or null when there is none.
  const MaterialPtr& material() const;
  // Puts `shared` in the first slot (adding the slot when there is none).
  void SetMaterial(MaterialPtr shared);
};

}  // namespace eng
