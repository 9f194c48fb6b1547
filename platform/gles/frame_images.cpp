/*
 * Walks the frame's meshes, sprites, particle systems and UI graphics, in that order, and gathers
 * the image ids they name, with repeats kept.
 */
#include "platform/gles/frame_images.h"

#include "engine/render/image_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "platform/gles/scene_lists.h"

namespace gles {

// An effect without a name falls back to the dot, giving "particle_dot"; "coins" gives
// "particle_coins".
std::string ParticleImageId(const std::string& effect) {
  return "particle_" + (effect.empty() ? std::string("dot") : effect);
}

std::vector<std::string> ImagesOfFrame(const SceneLists& scene, const std::vector<eng::Graphic*>& ui) {
  std::vector<std::string> ids;
  for (const MeshDraw& draw : scene.meshes)
    if (const eng::MaterialPtr& material = draw.renderer->material()) {
      if (material->HasTexture()) ids.push_back(material->texture);
      if (material->symbolId >= 0) ids.push_back(eng::SymbolImageId(material->symbolId));
    }
  // Sprite renderers in the scene lists must have a sprite, as it is used without a test; a UI
  // image may lack one and is then skipped.
  for (const eng::SpriteRenderer* sprite : scene.sprites) ids.push_back(sprite->sprite->imageId);
  for (const eng::ParticleSystem* effect : scene.particles) ids.push_back(ParticleImageId(effect->settings.effect));
  for (const eng::Graphic* graphic : ui)
    if (auto* image = dynamic_cast<const eng::Image*>(graphic); image && image->sprite)
      ids.push_back(image->sprite->imageId);
  return ids;
}

}  // namespace gles
