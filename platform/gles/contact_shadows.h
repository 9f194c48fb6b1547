#pragma once
#include <vector>

#include "engine/core/math.h"
#include "platform/gles/gl.h"

namespace gles {

class QuadBatch;
class Shader;
struct SceneLists;

// A soft dark patch on the surface under each small shadow caster (a stack
// of nuts, a shaft, a lifted stack in flight), as light blocked close to the
// ground looks. The shadow map's shadows fall away from the light, mostly
// behind what casts them; these keep a piece visibly standing on, or
// hovering over, the board.
struct ContactShadow {
  eng::Vec3 centre{0};  // on the surface below, a hair above it
  float radius = 0;
  float darkness = 0;  // 0..1
};

// One patch per column of small casters (a stack and its shaft make one),
// on the highest wide piece under it (a cell, the ground), fainter and wider
// the higher the column's foot is above it.
std::vector<ContactShadow> FindContactShadows(const SceneLists& scene);

// The patches' soft round image, made once.
class ContactShadowPass {
 public:
  ContactShadowPass();
  ~ContactShadowPass();
  ContactShadowPass(const ContactShadowPass&) = delete;
  ContactShadowPass& operator=(const ContactShadowPass&) = delete;

  void Draw(const SceneLists& scene, const eng::Mat4& viewProjection, Shader& shader, QuadBatch& batch);

 private:
  GLuint texture_ = 0;
};

}  // namespace gles
