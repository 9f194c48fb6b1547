/*
 * Builds a GLSL program from two sources and sets its uniforms by name. The constructor compiles
 * both stages and links them, and any failure is logged and leaves program_ at 0. Uniform
 * locations are looked up once and then cached. The Set methods write to the program in use, so
 * Use must come before them.
 */
#include "platform/gles/shader.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/log.h"

namespace gles {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zero character is kept, so an empty log still reads as a valid empty string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

// Returns 0 on failure, after logging the driver's message, so the caller has nothing to delete.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  eng::Log::Error("[Renderer] The " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                  " shader does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

// The source with the defines after its #version line, which must come first.
std::string WithDefines(const char* source, const std::string& defines) {
  std::string text = source;
  const size_t lineEnd = text.find('\n');
  // Inserted just past the first newline: "#version 300 es", then the defines, then the rest. A
  // source without a newline is left as it is.
  if (!defines.empty() && lineEnd != std::string::npos) text.insert(lineEnd + 1, defines);
  return text;
}

}  // namespace

Shader::Shader(const char* name, const char* vertexSource, const char* fragmentSource, const std::string& defines)
    : name_(name) {
  // The temporary string lives until Compile returns, which is long enough because glShaderSource
  // copies the text.
  const GLuint vertex = Compile(name_, GL_VERTEX_SHADER, WithDefines(vertexSource, defines).c_str());
  const GLuint fragment = Compile(name_, GL_FRAGMENT_SHADER, WithDefines(fragmentSource, defines).c_str());
  // Both stages are compiled even if the first fails, so the errors of both reach the log in one
  // run.
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      eng::Log::Error("[Renderer] The " + name_ + " shader does not link: " + InfoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader still attached to a program is only marked for deletion and goes when the program
  // does, so this is right after a successful link too.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

Shader::~Shader() {
  if (program_) glDeleteProgram(program_);
}

GLint Shader::Location(const char* name) {
  auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  // A failed program or an unknown name gives -1, which glUniform calls ignore without an error.
  // It is cached like any other location, so the driver is not asked again.
  const GLint location = program_ ? glGetUniformLocation(program_, name) : -1;
  locations_.emplace(name, location);
  return location;
}

void Shader::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, eng::Vec2 value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void Shader::Set(const char* name, eng::Vec3 value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void Shader::Set(const char* name, eng::Vec4 value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void Shader::Set(const char* name, const glm::mat3& value) {
  // glm stores matrices by column, as GL expects, hence no transpose.
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void Shader::Set(const char* name, const eng::Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace gles
