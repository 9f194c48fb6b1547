/*
 * Draws a whole frame in a fixed order: scene lists, images and glyphs, shadow map, world,
 * resolve, UI. DrawFrame runs the sequence, and State owns the programs, caches and passes that
 * the steps share. The shadow pass must come before the frame's target is bound, because it binds
 * a framebuffer and viewport of its own. The world goes into the target itself or into the
 * multisampled FrameTarget, as TakesFrameDirectly decides, while the UI is drawn on the target
 * either way. Without a camera only the background and the UI appear.
 */
#include "platform/gles/renderer.h"

#include <algorithm>
#include <optional>

#include "engine/app/engine.h"
#include "engine/camera/camera.h"
#include "engine/render/light.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_draw_order.h"
#include "platform/gles/colors.h"
#include "platform/gles/contact_shadows.h"
#include "platform/gles/font_atlas.h"
#include "platform/gles/frame_glyphs.h"
#include "platform/gles/frame_images.h"
#include "platform/gles/frame_target.h"
#include "platform/gles/mesh_cache.h"
#include "platform/gles/mesh_pass.h"
#include "platform/gles/particle_timeline.h"
#include "platform/gles/quad_batch.h"
#include "platform/gles/scene_lists.h"
#include "platform/gles/shader.h"
#include "platform/gles/shader_sources.h"
#include "platform/gles/shadow_map.h"
#include "platform/gles/texture_cache.h"
#include "platform/gles/ui_pass.h"
#include "platform/gles/world_quads.h"

namespace gles {
namespace {

constexpr int kShadowMapSize = 512;
// Behind a scene with no camera: the UI's own screens.
constexpr eng::Color kNoCameraBackground{0.05f, 0.07f, 0.12f, 1};

// glClearColor bypasses the shaders, which encode their own output, so a linear background must be
// encoded here to match them.
eng::Vec3 SrgbOf(const eng::Color& c) { return {LinearToSrgb(c.r), LinearToSrgb(c.g), LinearToSrgb(c.b)}; }

// Whether the target takes the frame as it is: samples enough and a depth
// buffer of its own (a window made for it). Otherwise the frame is drawn
// multisampled apart and resolved onto it, which a software renderer's first
// resolve pays for by compiling a program.
bool TakesFrameDirectly(const RenderTarget& target, int samples) {
  // Both queries below answer for the bound framebuffer, so the target is bound first, and it
  // stays bound when the function returns.
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  GLint targetSamples = 0, depthBits = 0;
  glGetIntegerv(GL_SAMPLES, &targetSamples);
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  return depthBits > 0 && targetSamples >= samples;
}

}  // namespace

// Everything here that owns GL objects is built and destroyed with the Renderer, so the context
// must be current at both ends. One quad program and one batch serve the contact shadows, the
// world's quads and the UI in turn.
struct Renderer::State {
  State(std::vector<unsigned char> font, int samples)
      : depth("depth", shaders::kDepthVertex, shaders::kDepthFragment),
        quad("quad", shaders::kQuadVertex, shaders::kQuadFragment),
        target(samples),
        shadows(kShadowMapSize),
        font(std::move(font)) {}

  Lighting LightScene(const SceneLists& scene);
  void DrawWorld(const SceneLists& scene, const Lighting& lighting, double now);

  MeshPrograms mesh;
  Shader depth, quad;
  FrameTarget target;
  ShadowMap shadows;
  ContactShadowPass contactShadows;
  MeshCache meshes;
  TextureCache textures;
  QuadBatch batch;
  FontAtlas font;
  ParticleTimeline particles;
};

// Needs a scene with a camera, which DrawFrame checks. The result may point at this State's shadow
// map, so it is good only for the frame being drawn.
Lighting Renderer::State::LightScene(const SceneLists& scene) {
  const eng::Camera& camera = *scene.camera;
  Lighting lighting;
  lighting.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  lighting.cameraPosition = camera.transform()->Position();
  // A scene without a light is lit from above and a little behind the eye.
  eng::Vec3 lightDirection = glm::normalize(eng::Vec3(0.3f, -1, 0.4f));
  if (scene.light) {
    // Normalised because the shaders take u_toLight as a unit vector and ShadowMap::Fit steps back
    // along the direction by a measured distance.
    lightDirection = glm::normalize(scene.light->transform()->Forward());
    lighting.lightColor = LinearRgb(scene.light->color) * scene.light->intensity;
    lighting.ambient = LinearRgb(scene.light->ambient);
  }
  lighting.toLight = -lightDirection;
  // The default light casts shadows too. Render returns false when nothing casts one, and
  // lighting.shadows is then left unset.
  if ((!scene.light || scene.light->shadows) && shadows.Render(scene, meshes, depth, lightDirection))
    lighting.shadows = &shadows;
  return lighting;
}

// Meshes go first, then the contact shadows, then sprites, particles and world texts over them.
void Renderer::State::DrawWorld(const SceneLists& scene, const Lighting& lighting, double now) {
  DrawMeshes(scene, lighting, mesh, meshes, textures);
  contactShadows.Draw(scene, lighting.viewProjection, quad, batch);
  const eng::Transform& eye = *scene.camera->transform();
  // The eye's right and up axes go along with the matrix and position, and `now` is the engine's
  // clock time.
  DrawWorldQuads(scene, {lighting.viewProjection, lighting.cameraPosition, eye.Right(), eye.Up()}, now, quad, batch,
                 textures, &font, particles);
}

Renderer::Renderer(std::vector<unsigned char> uiFont, int samples)
    : state_(std::make_unique<State>(std::move(uiFont), samples)) {}

Renderer::~Renderer() = default;

int Renderer::Samples() const { return state_->target.Samples(); }

void Renderer::Finish() const { glFinish(); }

void Renderer::GetReady(const RenderTarget& target) {
  if (target.width <= 0 || target.height <= 0) return;
  State& s = *state_;
  // Asks for the four variants: plain, marked, textured, and both.
  for (const bool textured : {false, true})
    for (const bool marked : {false, true}) s.mesh.For(textured, marked);
  if (TakesFrameDirectly(target, s.target.Samples())) return;
  s.target.Bind(target.width, target.height);
  // The clear and the resolve put the multisampled frame to use once, so the cost of its first
  // resolve falls here and not in the first frame.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  s.target.ResolveTo(target.framebuffer);
}

void Renderer::DrawFrame(eng::Engine& engine, const RenderTarget& target) {
  if (target.width <= 0 || target.height <= 0) return;  // a minimised window
  State& s = *state_;
  const SceneLists scene = CollectScene(engine);
  const std::vector<eng::Graphic*> ui = eng::GraphicsInDrawOrder();
  // Images and glyphs of both the world and the UI are gathered before anything is drawn, so one
  // preparation covers the frame.
  s.textures.Prepare(ImagesOfFrame(scene, ui));
  s.font.Prepare(GlyphsOfFrame(scene, ui));
  // The shadow map is drawn first, into its own framebuffer.
  std::optional<Lighting> lighting;
  if (scene.camera) lighting = s.LightScene(scene);
  // Asked after LightScene, since both this query and the shadow pass change the bound
  // framebuffer.
  const bool direct = TakesFrameDirectly(target, s.target.Samples());
  if (direct)
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  else
    s.target.Bind(target.width, target.height);
  // The shadow pass may have left the viewport at the shadow map's size.
  glViewport(0, 0, target.width, target.height);
  const eng::Vec3 background = SrgbOf(scene.camera ? scene.camera->backgroundColor : kNoCameraBackground);
  glClearColor(background.r, background.g, background.b, 1);
  // glClear obeys the depth mask: with the mask off, the depth of the frame before would survive
  // and hide parts of this one.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (lighting) s.DrawWorld(scene, *lighting, engine.Clock().time);
  if (!direct) {
    // Resolving before the UI is drawn keeps the world from covering it.
    s.target.ResolveTo(target.framebuffer);
    glViewport(0, 0, target.width, target.height);
  }
  // Resolved first where it can be, the UI goes straight onto the target:
  // its quads are upright and their images and glyphs are smooth already.
  DrawUi(ui, target.width, target.height, s.quad, s.batch, s.textures, &s.font);
  // Comes last, once the shadow pass and the mesh pass have both fetched their meshes for this
  // frame.
  s.meshes.Sweep();
}

std::vector<uint8_t> ReadPixels(const RenderTarget& target) {
  const size_t row = static_cast<size_t>(target.width) * 4;
  // A height of zero or less gives an empty buffer, which is returned below before any GL call.
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(std::max(target.height, 0)));
  if (bottomUp.empty()) return bottomUp;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  // GL hands rows over from the bottom, so they are copied in reverse: with a height of 3, row 0
  // of the result comes from row 2 of the read.
  for (int y = 0; y < target.height; ++y)
    std::copy_n(&bottomUp[static_cast<size_t>(target.height - 1 - y) * row], row,
                &topDown[static_cast<size_t>(y) * row]);
  return topDown;
}

}  // namespace gles
