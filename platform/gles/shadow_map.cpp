/*
 * Renders the scene's depth as seen from a directional light, for the mesh shader to compare
 * against. Render first calls Fit, which wraps an orthographic view around this frame's meshes,
 * then draws the casters into a depth-only framebuffer. It leaves that framebuffer and its
 * viewport bound, so the caller must set its own before drawing on.
 */
#include "platform/gles/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"
#include "platform/gles/mesh_cache.h"
#include "platform/gles/scene_lists.h"
#include "platform/gles/shader.h"

namespace gles {

ShadowMap::ShadowMap(int size) : size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering of a comparison gives each tap a 2 x 2 soft edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a lookup return the result of a comparison, as the shader's sampler2DShadow needs. With
  // GL_LEQUAL, a point no farther from the light than the stored depth counts as lit.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so colour drawing and reading are both switched off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool ShadowMap::Fit(const SceneLists& scene, eng::Vec3 lightDirection) {
  BoundingBox casters, everything;
  for (const MeshDraw& draw : scene.meshes) {
    const BoundingBox box = WorldBox(draw);
    everything.Add(box);
    if (draw.renderer->castShadows) casters.Add(box);
  }
  // Without casters there is no shadow to draw, and the old matrix is left alone.
  if (casters.IsEmpty()) return false;
  const eng::Vec3 centre = (everything.min + everything.max) * 0.5f;
  // The full diagonal puts the eye outside the box in any direction, and the extra 1 keeps it off
  // the centre when the box is a single point.
  const float reach = glm::length(everything.max - everything.min) + 1;
  // lookAt breaks down when up is parallel to the view, so a nearly vertical light takes z as up.
  const eng::Vec3 up = std::abs(lightDirection.y) > 0.99f ? eng::Vec3(0, 0, 1) : eng::Vec3(0, 1, 0);
  const eng::Mat4 view = glm::lookAt(centre - lightDirection * reach, centre, up);
  // Across the light, only the casters need the map; along it, everything
  // that may receive a shadow must lie within the depth range.
  const BoundingBox across = BoundingBox::Around(casters.min, casters.max, view);
  const BoundingBox along = BoundingBox::Around(everything.min, everything.max, view);
  const float margin = 0.25f;
  // The view looks down its negative z, so near and far are the negated ends: a z range of -12 to
  // -4 gives near 3.75 and far 12.25 with the margin.
  const eng::Mat4 projection = glm::ortho(across.min.x - margin, across.max.x + margin, across.min.y - margin,
                                          across.max.y + margin, -along.max.z - margin, -along.min.z + margin);
  lightViewProjection_ = projection * view;
  return true;
}

bool ShadowMap::Render(const SceneLists& scene, MeshCache& meshes, Shader& depth, eng::Vec3 lightDirection) {
  if (!Fit(scene, lightDirection)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more on steep faces, so that surfaces don't
  // shadow themselves.
  glPolygonOffset(1.5f, 2.0f);
  depth.Use();
  depth.Set("u_lightViewProjection", lightViewProjection_);
  for (const MeshDraw& draw : scene.meshes) {
    if (!draw.renderer->castShadows) continue;
    // Fit measured `mesh`, so a shadowMesh that reaches well beyond its bounds may be cut off at
    // the map's edge.
    const GpuMesh* gpu = meshes.Get(draw.renderer->shadowMesh ? draw.renderer->shadowMesh : draw.renderer->mesh);
    if (!gpu) continue;
    depth.Set("u_model", draw.model);
    glBindVertexArray(gpu->vertexArray);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  // The offset is global state and would shift the depth of later passes.
  glDisable(GL_POLYGON_OFFSET_FILL);
  return true;
}

}  // namespace gles
