#pragma once
#include <vector>

#include "engine/core/math.h"
#include "platform/gles/bounding_box.h"

namespace eng {
class Camera;
class Engine;
class Light;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace gles {

struct MeshDraw {
  const eng::MeshRenderer* renderer;
  eng::Mat4 model;
};

// The box the draw's mesh fills in the world.
BoundingBox WorldBox(const MeshDraw& draw);

// What the world holds this frame, read once from the scene before drawing.
struct SceneLists {
  const eng::Camera* camera = nullptr;
  const eng::Light* light = nullptr;
  std::vector<MeshDraw> meshes;
  std::vector<const eng::SpriteRenderer*> sprites;
  // Texts standing in the world rather than on a canvas (no RectTransform).
  std::vector<const eng::Text*> worldTexts;
  std::vector<const eng::ParticleSystem*> particles;
};

// Every active and enabled renderer, effect and light of the running scene.
SceneLists CollectScene(eng::Engine& engine);

}  // namespace gles
