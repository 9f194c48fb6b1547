/*
 * Turns engine meshes into vertex arrays and finds them again by the mesh's address. Get uploads
 * on a miss and returns the stored upload after that, while the weak owner in an entry tells
 * whether the address still means the same mesh. Get, Sweep and the destructor all make or delete
 * GL objects, so they need the context current.
 */
#include "platform/gles/mesh_cache.h"

#include <cstddef>

namespace gles {
namespace {

GpuMesh Upload(const eng::Mesh& mesh) {
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vertexArray);
  glBindVertexArray(gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(eng::Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.indexBuffer);
  // The vertex array records this binding, so it must already be bound here; drawing then needs to
  // bind nothing but the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei stride = sizeof(eng::Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(eng::Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(eng::Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(eng::Vertex, uv)));
  // Unbinding keeps a later index buffer binding from landing in this mesh's vertex array.
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  return gpu;
}

void Free(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = {};
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [mesh, entry] : entries_) Free(entry.gpu);
}

const GpuMesh* MeshCache::Get(const eng::MeshPtr& mesh) {
  if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
  auto found = entries_.find(mesh.get());
  // The same address may now hold a newer mesh: the old one has gone.
  if (found != entries_.end() && found->second.owner.expired()) {
    Free(found->second.gpu);
    entries_.erase(found);
    found = entries_.end();
  }
  // Entry holds the mesh weakly, so being cached does not keep it alive.
  if (found == entries_.end()) found = entries_.emplace(mesh.get(), Entry{mesh, Upload(*mesh)}).first;
  // An unordered_map leaves its elements in place when it grows, so this pointer holds until the
  // entry is erased by Sweep or by a Get that finds the owner gone.
  return &found->second.gpu;
}

void MeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace gles
