#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "platform/gles/gl.h"

namespace gles {

// A linked GLSL ES 3.00 program. A program that fails to build logs its
// compiler's words and draws nothing, rather than stopping the game.
class Shader {
 public:
  // `defines` (lines of "#define NAME") go at the top of both stages, to
  // build one variant of a program.
  Shader(const char* name, const char* vertexSource, const char* fragmentSource, const std::string& defines = {});
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  bool IsValid() const { return program_ != 0; }
  void Use() const { glUseProgram(program_); }

  // Uniforms by name; a name the program does not use is ignored.
  void Set(const char* name, float value);
  void Set(const char* name, int value);
  void Set(const char* name, eng::Vec2 value);
  void Set(const char* name, eng::Vec3 value);
  void Set(const char* name, eng::Vec4 value);
  void Set(const char* name, const glm::mat3& value);
  void Set(const char* name, const eng::Mat4& value);

 private:
  GLint Location(const char* name);

  std::string name_;
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace gles
