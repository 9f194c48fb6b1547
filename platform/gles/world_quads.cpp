/*
 * Draws the transparent quads of the 3-D world: sprites and texts first, then particles over them.
 * Sprites and texts are gathered into one list and sorted together, as blending needs the farther
 * ones drawn first within a sorting order. Particles have no stored state here: AddEffect works
 * out from the effect's time span which could be alive now and samples each one afresh. Everything
 * goes through one QuadBatch, begun and flushed by DrawWorldQuads.
 */
#include "platform/gles/world_quads.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "platform/gles/colors.h"
#include "platform/gles/font_atlas.h"
#include "platform/gles/frame_images.h"
#include "platform/gles/particle_motion.h"
#include "platform/gles/particle_timeline.h"
#include "platform/gles/quad_batch.h"
#include "platform/gles/scene_lists.h"
#include "platform/gles/shader.h"
#include "platform/gles/texture_cache.h"

namespace gles {
namespace {

constexpr float kPi = 3.14159265358979f;

// The renderer must have a sprite, as it is dereferenced without a check.
void AddSprite(const eng::SpriteRenderer& renderer, QuadBatch& batch, TextureCache& textures) {
  const eng::Sprite& sprite = *renderer.sprite;
  const eng::Vec2 size = sprite.WorldSize();
  // Places the pivot at the object's origin: a 2 x 1 sprite with pivot (0.5, 0) spans x from -1 to
  // 1 and y from 0 to 1.
  const eng::Vec2 low = -sprite.pivot * size, high = (eng::Vec2(1) - sprite.pivot) * size;
  const eng::Mat4 model = renderer.transform()->LocalToWorldMatrix();
  const auto at = [&](float x, float y) { return eng::Vec3(model * eng::Vec4(x, y, 0, 1)); };
  batch.Add(textures.Get(sprite.imageId).id,
            WholeImageQuad({at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)},
                           DisplayColor(renderer.color), renderer.flipX));
}

// A world text's em at its object's scale 1, per unit of its font size: ten
// font units to the world unit, as 3-D text is usually sized.
constexpr float kWorldUnitsPerFontUnit = 0.1f;

void AddText(const eng::Text& text, QuadBatch& batch, FontAtlas& font) {
  // A font size of 36 gives an em of 3.6 units, before the model matrix applies the object's
  // scale.
  const float size = text.fontSize * kWorldUnitsPerFontUnit;
  const std::vector<GlyphQuad> glyphs = GlyphQuads(text.text, font, size, {}, text.alignment);
  const GLuint atlas = font.Texture();
  const eng::Mat4 model = text.transform()->LocalToWorldMatrix();
  const eng::Vec4 color = DisplayColor(text.color);
  for (const GlyphQuad& glyph : glyphs) {
    const eng::Vec2 low = glyph.min, high = glyph.max;
    const auto at = [&](float x, float y) { return eng::Vec3(model * eng::Vec4(x, y, 0, 1)); };
    const eng::Vec2 uv[4] = {glyph.uvMin, {glyph.uvMin.x, glyph.uvMax.y}, glyph.uvMax, {glyph.uvMax.x, glyph.uvMin.y}};
    const eng::Vec3 corners[4] = {at(low.x, low.y), at(low.x, high.y), at(high.x, high.y), at(high.x, low.y)};
    std::array<QuadVertex, 4> quad;
    // The corner order matches the texture coordinates above. Fill is zero and kind is 1, as for
    // UI texts.
    for (size_t i = 0; i < 4; ++i) quad[i] = {corners[i], uv[i], color, uv[i], eng::Vec4(0), 1};
    batch.Add(atlas, quad);
  }
}

// A sprite or a world text, in the order they are drawn.
struct WorldItem {
  int sortingOrder;
  float distance;
  // Exactly one of the two pointers is set, and the drawing loop picks the branch by testing
  // `sprite`.
  const eng::SpriteRenderer* sprite;
  const eng::Text* text;
};

void DrawSpritesAndTexts(const SceneLists& scene, const WorldEye& eye, QuadBatch& batch, TextureCache& textures,
                         FontAtlas* font) {
  std::vector<WorldItem> items;
  // Straight-line distance from the eye to the object's position, not depth along the view
  // direction.
  const auto distance = [&](const eng::Component& c) { return glm::length(c.transform()->Position() - eye.position); };
  for (const eng::SpriteRenderer* sprite : scene.sprites)
    items.push_back({sprite->sortingOrder, distance(*sprite), sprite, nullptr});
  // Texts count as sorting order 0, so a sprite of order 1 covers them at any distance and one of
  // order -1 lies beneath.
  if (font && font->IsValid())
    for (const eng::Text* text : scene.worldTexts) items.push_back({0, distance(*text), nullptr, text});
  // Stable, so items equal in order and distance keep the order they were added in, frame after
  // frame, instead of flickering.
  std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  for (const WorldItem& item : items) {
    if (item.sprite)
      AddSprite(*item.sprite, batch, textures);
    else
      AddText(*item.text, batch, *font);
  }
}

void AddParticle(const ParticleSample& p, eng::Vec3 origin, const WorldEye& eye, GLuint texture, QuadBatch& batch) {
  const float a = p.spinDegrees * kPi / 180.0f;
  const float half = p.size / 2;
  // Turns the camera's axes within its own plane, so the quad keeps facing the viewer while it
  // spins. At 90 degrees, right becomes the eye's up and up becomes the eye's left.
  const eng::Vec3 right = (eye.right * std::cos(a) + eye.up * std::sin(a)) * half;
  const eng::Vec3 up = (eye.up * std::cos(a) - eye.right * std::sin(a)) * half;
  const eng::Vec3 c = origin + p.offset;
  batch.Add(texture,
            WholeImageQuad({c - right - up, c - right + up, c + right + up, c + right - up}, DisplayColor(p.color)));
}

// The image of an effect: particle_<effect>, else a soft dot.
GLuint ParticleTexture(const std::string& effect, TextureCache& textures) {
  const Texture& texture = textures.Get(ParticleImageId(effect));
  // An id that no maker knows comes back with the white texture's id, so comparing ids tells
  // whether the effect has an image of its own.
  return texture.id != textures.White().id ? texture.id : textures.Get("particle_dot").id;
}

void AddEffect(const eng::ParticleSystem& system, const ParticleTimeline::Span& span, double now, const WorldEye& eye,
               QuadBatch& batch, TextureCache& textures) {
  const eng::ParticleSettings& settings = system.settings;
  const ParticleLook look = LookOf(settings.effect);
  const int perCycle = ParticlesPerCycle(settings);
  // The floor keeps a duration of zero from dividing by zero in the cycle numbers below.
  const double cycle = std::max(settings.duration, 1e-3);
  const double age = now - span.start;
  // Must be no shorter than the longest life SampleParticle grants, or the cycle range below would
  // cut off living particles.
  const double maxLifetime = look.lifetime * 1.25;
  if (perCycle <= 0 || age < 0) return;
  // A one-shot effect has one cycle; a looping one repeats until stopped.
  const int lastCycle = settings.looping ? static_cast<int>(std::floor(age / cycle)) : 0;
  // Skips cycles whose particles have all died. With a cycle of 2, a longest life of 1.25 and an
  // age of 7, cycles 2 to 3 are visited: one emitted at 5.9 in cycle 2 is only 1.1 old.
  const int firstCycle = settings.looping ? std::max(0, static_cast<int>(std::floor((age - maxLifetime) / cycle))) : 0;
  const GLuint texture = ParticleTexture(settings.effect, textures);
  const eng::Vec3 origin = system.transform()->Position();
  for (int c = firstCycle; c <= lastCycle; ++c)
    for (int i = 0; i < perCycle; ++i) {
      const double emitted = c * cycle + EmissionTime(settings, i);
      // Stopping an effect prevents only later emissions; particles emitted before the stop play
      // out their lives.
      if (emitted > span.stop - span.start || (!settings.looping && emitted > cycle)) continue;
      ParticleSample sample;
      // The index runs on across cycles, so a particle keeps the same number in each frame, and
      // particles of different cycles never share one.
      if (SampleParticle(look, settings, c * perCycle + i, static_cast<float>(age - emitted), sample))
        AddParticle(sample, origin, eye, texture, batch);
    }
}

}  // namespace

void DrawWorldQuads(const SceneLists& scene, const WorldEye& eye, double now, Shader& shader, QuadBatch& batch,
                    TextureCache& textures, FontAtlas* font, ParticleTimeline& timeline) {
  // Meshes drawn earlier hide these quads, but the quads write no depth, so overlapping
  // transparent ones still blend.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch.Begin(shader, eye.viewProjection);
  DrawSpritesAndTexts(scene, eye, batch, textures, font);
  for (const eng::ParticleSystem* system : scene.particles)
    if (auto span = timeline.Observe(*system, now)) AddEffect(*system, *span, now, eye, batch, textures);
  // Queued quads must be drawn while depth writes are still off.
  batch.Flush();
  timeline.Sweep();
  glDepthMask(GL_TRUE);
}

}  // namespace gles
