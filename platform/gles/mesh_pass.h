#pragma once
#include "engine/core/math.h"
#include "engine/render/color.h"

namespace gles {

class MeshCache;
class Shader;
class ShadowMap;
class TextureCache;
struct SceneLists;

// The camera and the light as this frame's mesh programs see them.
struct Lighting {
  eng::Mat4 viewProjection{1};
  eng::Vec3 cameraPosition{0};
  eng::Vec3 toLight{0, 1, 0};
  eng::Vec3 lightColor{1};
  eng::Vec3 ambient{0.2f};
  const ShadowMap* shadows = nullptr;  // null when nothing casts
  float shadowStrength = 0.75f;
};

// Draws the meshes: opaque ones first, then see-through ones from the back.
void DrawMeshes(const SceneLists& scene, const Lighting& lighting, Shader& shader, MeshCache& meshes,
                TextureCache& textures);

}  // namespace gles
