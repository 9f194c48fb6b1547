#pragma once
#include "engine/core/math.h"
#include "platform/gles/gl.h"

namespace gles {

class MeshCache;
class Shader;
struct SceneLists;

// The depth of the shadow casters as the light sees them. Its view is fitted
// each frame around the casters, so the map's texels go where shadows fall.
class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Draws the casters' depth along `lightDirection` (the way the light
  // travels). False when nothing casts a shadow.
  bool Render(const SceneLists& scene, MeshCache& meshes, Shader& depth, eng::Vec3 lightDirection);

  const eng::Mat4& LightViewProjection() const { return lightViewProjection_; }
  GLuint Texture() const { return texture_; }
  int Size() const { return size_; }

 private:
  bool Fit(const SceneLists& scene, eng::Vec3 lightDirection);

  int size_;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  eng::Mat4 lightViewProjection_{1};
};

}  // namespace gles
