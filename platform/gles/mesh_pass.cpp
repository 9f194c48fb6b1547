/*
 * Draws the scene's meshes in two passes: opaque ones in scene order, then see-through ones sorted
 * and blended. MeshCache supplies the buffers, ProgramSwitch picks the shader variant for a
 * material and gives it the frame's uniforms, and Draw adds the mesh's own. Draw sets uniforms on
 * the program in use, so For must run just before it. At the end depth writes are on and culling
 * is off, but blending and the depth test stay enabled.
 */
#include "platform/gles/mesh_pass.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/image_library.h"
#include "engine/render/mesh_renderer.h"
#include "platform/gles/colors.h"
#include "platform/gles/mesh_cache.h"
#include "platform/gles/scene_lists.h"
#include "platform/gles/shader.h"
#include "platform/gles/shader_sources.h"
#include "platform/gles/shadow_map.h"
#include "platform/gles/texture_cache.h"

namespace gles {
namespace {

// The shadow map has a unit to itself, so binding a mesh's texture or mark to its own unit leaves
// it in place.
constexpr int kAlbedoUnit = 1;
constexpr int kMarkUnit = 2;
constexpr int kShadowUnit = 3;

// The grey fallback is static so that a reference to it can outlive the call.
const eng::Material& MaterialOf(const eng::MeshRenderer& renderer) {
  static const eng::Material fallback = [] {
    eng::Material grey;
    grey.color = {0.7f, 0.7f, 0.72f, 1};
    return grey;
  }();
  const eng::MaterialPtr& material = renderer.material();
  return material ? *material : fallback;
}

// Alpha counts as well as the flag: an unflagged material with alpha 0.5 goes to the blended pass,
// one with 0.999 or 1 does not.
bool IsSeeThrough(const eng::Material& material) { return material.transparent || material.color.a < 0.999f; }

void BindTexture(int unit, GLuint texture) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

void SetUpFrame(const Lighting& lighting, Shader& shader) {
  shader.Use();
  shader.Set("u_viewProjection", lighting.viewProjection);
  shader.Set("u_cameraPosition", lighting.cameraPosition);
  shader.Set("u_toLight", lighting.toLight);
  shader.Set("u_lightColor", lighting.lightColor);
  shader.Set("u_ambient", lighting.ambient);
  shader.Set("u_albedoMap", kAlbedoUnit);
  shader.Set("u_markMap", kMarkUnit);
  shader.Set("u_shadowMap", kShadowUnit);
  if (lighting.shadows) {
    shader.Set("u_lightViewProjection", lighting.shadows->LightViewProjection());
    shader.Set("u_shadowStrength", lighting.shadowStrength);
    BindTexture(kShadowUnit, lighting.shadows->Texture());
  } else {
    // A program keeps its uniforms between frames, so the strength is reset here; otherwise the
    // value from an earlier frame with shadows would linger.
    shader.Set("u_shadowStrength", 0.0f);
  }
}

void Draw(const MeshDraw& draw, const GpuMesh& gpu, Shader& shader, TextureCache& textures) {
  const eng::Material& material = MaterialOf(*draw.renderer);
  shader.Set("u_model", draw.model);
  // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1) the
  // normal (1, 1, 0) becomes (0.5, 1, 0), where the model matrix itself would give (2, 1, 0).
  shader.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
  shader.Set("u_color", eng::Vec4(material.color.r, material.color.g, material.color.b, material.color.a));
  shader.Set("u_emission", LinearRgb(material.emission));
  shader.Set("u_metallic", material.metallic);
  shader.Set("u_smoothness", material.smoothness);
  if (material.HasTexture()) BindTexture(kAlbedoUnit, textures.Get(material.texture).id);
  if (material.symbolId >= 0) BindTexture(kMarkUnit, textures.Get(eng::SymbolImageId(material.symbolId)).id);
  glBindVertexArray(gpu.vertexArray);
  // Null means offset 0 in the index buffer that the vertex array recorded; the type matches the
  // 32-bit indices MeshCache uploads.
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Column 3 of the model matrix is its translation, so this measures to the mesh's origin and not
// to its nearest triangle.
float DistanceFrom(const MeshDraw& draw, eng::Vec3 eye) { return glm::length(eng::Vec3(draw.model[3]) - eye); }

// Each variant gets the frame's uniforms the first time it is used.
class ProgramSwitch {
 public:
  // Both references must outlive this object. DrawMeshes makes a new one per call, so the readied
  // list starts empty and the programs receive the current camera and light.
  ProgramSwitch(MeshPrograms& programs, const Lighting& lighting) : programs_(programs), lighting_(lighting) {}
  Shader& For(const eng::Material& material) {
    Shader& shader = programs_.For(material.HasTexture(), material.symbolId >= 0);
    // A run of meshes with the same variant skips the switch, which holds as long as no other
    // program is put in use between calls.
    if (&shader == current_) return shader;
    current_ = &shader;
    if (std::find(readied_.begin(), readied_.end(), &shader) == readied_.end()) {
      SetUpFrame(lighting_, shader);
      readied_.push_back(&shader);
    } else {
      shader.Use();
    }
    return shader;
  }

 private:
  MeshPrograms& programs_;
  const Lighting& lighting_;
  Shader* current_ = nullptr;
  std::vector<Shader*> readied_;
};

}  // namespace

MeshPrograms::MeshPrograms() = default;

MeshPrograms::~MeshPrograms() = default;

Shader& MeshPrograms::For(bool textured, bool marked) {
  // Bit 0 stands for the texture and bit 1 for the mark: a mark alone picks slot 2, both together
  // slot 3.
  std::unique_ptr<Shader>& variant = variants_[(textured ? 1 : 0) | (marked ? 2 : 0)];
  if (!variant) {
    const std::string defines = std::string(textured ? "#define TEXTURED\n" : "") + (marked ? "#define MARKED\n" : "");
    variant = std::make_unique<Shader>("mesh", shaders::kMeshVertex, shaders::kMeshFragment, defines);
  }
  return *variant;
}

void DrawMeshes(const SceneLists& scene, const Lighting& lighting, MeshPrograms& programs, MeshCache& meshes,
                TextureCache& textures) {
  ProgramSwitch use(programs, lighting);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The engine's world is left-handed and its view mirrors it into GL's
  // eye space, so a face wound counter-clockwise in the world arrives
  // clockwise here.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  std::vector<const MeshDraw*> seeThrough;
  for (const MeshDraw& draw : scene.meshes) {
    const GpuMesh* gpu = meshes.Get(draw.renderer->mesh);
    if (!gpu) continue;
    const eng::Material& material = MaterialOf(*draw.renderer);
    if (IsSeeThrough(material))
      seeThrough.push_back(&draw);
    else
      Draw(draw, *gpu, use.For(material), textures);
  }
  // Blending mixes with what is already drawn, so the farthest goes first. The stable sort keeps
  // scene order at equal distances.
  std::stable_sort(seeThrough.begin(), seeThrough.end(), [&](const MeshDraw* a, const MeshDraw* b) {
    return DistanceFrom(*a, lighting.cameraPosition) > DistanceFrom(*b, lighting.cameraPosition);
  });
  glEnable(GL_BLEND);
  // This is blending for premultiplied alpha: the shader must output colour already multiplied, so
  // red 1 at alpha 0.5 has to arrive as 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // See-through meshes are still tested against the opaque depth, but they write none, so they
  // cannot cut away one another.
  glDepthMask(GL_FALSE);
  // These meshes got a buffer in the first loop and their renderers still hold them, so Get does
  // not return null here.
  for (const MeshDraw* draw : seeThrough)
    Draw(*draw, *meshes.Get(draw->renderer->mesh), use.For(MaterialOf(*draw->renderer)), textures);
  // A depth clear obeys this mask, so leaving it off would stop a later clear from working.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace gles
