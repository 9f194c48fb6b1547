#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/mesh.h"
#include "platform/gles/gl.h"

namespace gles {

// A mesh on the GPU: its vertex array with the vertex and index buffers.
struct GpuMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

// Uploads each shared mesh once and keeps it while the game holds it.
// Meshes are immutable once built, so the mesh's address names its upload;
// an upload whose mesh has gone is freed at the next sweep.
class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // Null for a mesh with no triangles.
  const GpuMesh* Get(const eng::MeshPtr& mesh);
  // Frees the uploads of meshes nobody holds any more.
  void Sweep();
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const eng::Mesh> owner;
    GpuMesh gpu;
  };
  std::unordered_map<const eng::Mesh*, Entry> entries_;
};

}  // namespace gles
