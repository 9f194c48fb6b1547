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

  // The first slot, or null when there is none.
  const MaterialPtr& material() const;
  // Puts `shared` in the first slot (adding the slot when there is none).
  void SetMaterial(MaterialPtr shared);
};

}  // namespace eng
