#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "platform/gles/gl.h"

namespace gles {

class Shader;

// One corner of a textured quad (see kQuadVertex for what each field does).
struct QuadVertex {
  eng::Vec3 position{0};
  eng::Vec2 uv{0};
  eng::Vec4 color{1};  // sRGB, premultiplied
  eng::Vec2 rect{0};
  eng::Vec4 fill{0};
  float kind = 0;
};

// A quad showing the whole of its image over `corners` (in the order
// QuadBatch::Add takes them), mirrored left to right with `flipX`.
std::array<QuadVertex, 4> WholeImageQuad(const std::array<eng::Vec3, 4>& corners, eng::Vec4 color, bool flipX = false);

// Gathers quads into as few draws as their textures allow: a run of quads
// with one texture is one draw.
class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  // Starts a run of quads drawn with `shader` under `matrix`.
  void Begin(Shader& shader, const eng::Mat4& matrix);
  // Corners in order around the quad (bottom left, top left, top right,
  // bottom right for an upright one).
  void Add(GLuint texture, const std::array<QuadVertex, 4>& corners);
  // Draws what is gathered.
  void Flush();

 private:
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  size_t indexCapacity_ = 0;
  Shader* shader_ = nullptr;
  GLuint texture_ = 0;
  std::vector<QuadVertex> vertices_;
};

}  // namespace gles
