/*
 * Gathers quads on the CPU and sends each run to the GPU as one indexed draw. Begin sets the
 * program and its uniforms, Add appends four vertices at a time, and Flush uploads and draws them.
 * Add itself flushes when the texture changes, but the last run waits for a Flush or the next
 * Begin.
 */
#include "platform/gles/quad_batch.h"

#include <cstddef>

#include "platform/gles/shader.h"

namespace gles {
namespace {

void Attribute(GLuint index, GLint size, size_t offset) {
  // The offset counts bytes into the buffer bound to GL_ARRAY_BUFFER at this call, so that buffer
  // must be bound first.
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

std::array<QuadVertex, 4> WholeImageQuad(const std::array<eng::Vec3, 4>& corners, eng::Vec4 color, bool flipX) {
  // Swapping u0 and u1 mirrors the image without moving its corners, so the winding stays the
  // same. The same coordinates serve as rect.
  const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  const eng::Vec2 uvs[4] = {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}};
  std::array<QuadVertex, 4> quad;
  for (size_t i = 0; i < 4; ++i) quad[i] = {corners[i], uvs[i], color, uvs[i], eng::Vec4(0), 0};
  return quad;
}

QuadBatch::QuadBatch() {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Attribute(0, 3, offsetof(QuadVertex, position));
  Attribute(1, 2, offsetof(QuadVertex, uv));
  Attribute(2, 4, offsetof(QuadVertex, color));
  Attribute(3, 2, offsetof(QuadVertex, rect));
  Attribute(4, 4, offsetof(QuadVertex, fill));
  Attribute(5, 1, offsetof(QuadVertex, kind));
  // The vertex array records this binding, so Flush gets the index buffer back just by binding the
  // vertex array. It must happen before the vertex array is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatch::Begin(Shader& shader, const eng::Mat4& matrix) {
  // Flush draws with whichever program is current, so pending quads must go out before the new
  // program and matrix are set.
  Flush();
  shader_ = &shader;
  shader.Use();
  shader.Set("u_matrix", matrix);
  shader.Set("u_texture", 0);
}

void QuadBatch::Add(GLuint texture, const std::array<QuadVertex, 4>& corners) {
  // Textures A, A, B make two draws. The flush comes before texture_ changes because Flush binds
  // texture_.
  if (texture != texture_) Flush();
  texture_ = texture;
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void QuadBatch::Flush() {
  if (vertices_.empty() || !shader_) {
    // Quads added before any Begin have no program to draw them and are dropped.
    vertices_.clear();
    return;
  }
  const size_t quads = vertices_.size() / 4;
  glBindVertexArray(vertexArray_);
  // The index pattern is the same for every quad, so it is only rewritten
  // when a longer run than before needs more of it.
  if (quads * 6 > indexCapacity_) {
    std::vector<uint32_t> indices;
    indices.reserve(quads * 6);
    // Quad 1 uses vertices 4 to 7 and gets 4, 5, 6, 4, 6, 7: two triangles sharing the diagonal
    // from its first corner to its third.
    for (uint32_t q = 0; q < quads; ++q)
      for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    indexCapacity_ = indices.size();
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace gles
