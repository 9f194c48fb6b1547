/*
 * Sorts the scene's components into one list per kind in a single walk, so that the passes of a
 * frame work from the same snapshot. The lists hold bare pointers into the scene and are good only
 * while those components live.
 */
#include "platform/gles/scene_lists.h"

#include "engine/app/engine.h"
#include "engine/camera/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace gles {
namespace {

// An object waiting to be destroyed may still count as active, so it is ruled out separately.
bool Shown(const eng::Component& component) {
  return component.IsActiveAndEnabled() && !component.gameObject()->PendingDestroy();
}

}  // namespace

BoundingBox WorldBox(const MeshDraw& draw) {
  // Needs a renderer with a mesh, which CollectScene guarantees for its draws.
  const eng::Bounds& bounds = draw.renderer->mesh->bounds;
  return BoundingBox::Around(bounds.min, bounds.max, draw.model);
}

SceneLists CollectScene(eng::Engine& engine) {
  SceneLists lists;
  lists.camera = eng::Camera::Main();
  engine.ForEachComponent([&](eng::Component* c) {
    if (!Shown(*c)) return;
    if (auto* mesh = dynamic_cast<const eng::MeshRenderer*>(c)) {
      if (mesh->mesh) lists.meshes.push_back({mesh, c->transform()->LocalToWorldMatrix()});
    } else if (auto* sprite = dynamic_cast<const eng::SpriteRenderer*>(c)) {
      if (sprite->sprite && sprite->color.a > 0) lists.sprites.push_back(sprite);
    } else if (auto* effect = dynamic_cast<const eng::ParticleSystem*>(c)) {
      lists.particles.push_back(effect);
    } else if (auto* text = dynamic_cast<const eng::Text*>(c)) {
      // A text with a RectTransform belongs to a canvas and is left out here.
      if (!text->rectTransform() && !text->text.empty() && text->color.a > 0) lists.worldTexts.push_back(text);
    } else if (auto* light = dynamic_cast<const eng::Light*>(c)) {
      // The first shown light in the engine's order wins, and later ones are ignored.
      if (!lists.light) lists.light = light;
    }
  });
  return lists;
}

}  // namespace gles
