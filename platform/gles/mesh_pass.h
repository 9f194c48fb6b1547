#pragma once
#include <memory>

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

// The mesh program in its four variants, so a fragment pays only for what
// its material has: a texture, a mark, both or neither. Each is built when
// first needed (a screen without marked nuts never waits for that one).
class MeshPrograms {
 public:
  MeshPrograms();
  ~MeshPrograms();
  Shader& For(bool textured, bool marked);

 private:
  std::unique_ptr<Shader> variants_[4];
};

// Draws the meshes: opaque ones first, then see-through ones from the back.
void DrawMeshes(const SceneLists& scene, const Lighting& lighting, MeshPrograms& programs, MeshCache& meshes,
                TextureCache& textures);

}  // namespace gles
