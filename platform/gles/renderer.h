#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gles/gl.h"

namespace eng {
class Engine;
}

namespace gles {

// Where a frame goes: a framebuffer (0 is the window's) and its size in
// pixels, which must be the engine's screen size. A target with the
// renderer's samples and a depth buffer of its own is drawn into directly;
// any other gets the frame resolved from the renderer's own multisampled one.
struct RenderTarget {
  GLuint framebuffer = 0;
  int width = 0;
  int height = 0;
};

// Draws the engine's scene each frame with OpenGL ES 3.0: the world's meshes
// lit by its light with soft shadows, its sprites and particles, then the UI,
// all multisampled. Meshes and images are uploaded once and kept while the
// game holds them. Needs a current GL ES 3.0 (or WebGL2) context for its
// whole life.
class Renderer {
 public:
  static constexpr int kDefaultSamples = 4;

  // `uiFont` is a TrueType font's bytes; without it texts are not drawn.
  // `samples` per pixel for the multisampling (the driver may offer fewer).
  explicit Renderer(std::vector<unsigned char> uiFont, int samples = kDefaultSamples);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Builds what a first frame on `target` would otherwise stop to build: the
  // mesh programs, the multisampled frame at the target's size and the
  // resolve onto it. Draws nothing that shows.
  void GetReady(const RenderTarget& target);
  void DrawFrame(eng::Engine& engine, const RenderTarget& target);
  // Waits until everything drawn so far is on the target.
  void Finish() const;
  int Samples() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The target's pixels, RGBA rows from the top (as image files hold them).
std::vector<uint8_t> ReadPixels(const RenderTarget& target);

}  // namespace gles
