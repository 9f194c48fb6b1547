/*
 * Owns a framebuffer with multisampled colour and depth renderbuffers. A frame calls Bind, draws,
 * then calls ResolveTo, which copies out the colour and leaves the depth behind. The GL names and
 * the size change together: Free clears them and Bind makes them anew. The constructor and
 * destructor call GL too, so both need a current context.
 */
#include "platform/gles/frame_target.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace gles {
FrameTarget::FrameTarget(int wantedSamples) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // With 8 samples wanted and a driver limit of 4 this gives 4; a negative wish gives 0.
  samples_ = std::clamp(wantedSamples, 0, static_cast<int>(most));
}

FrameTarget::~FrameTarget() { Free(); }

void FrameTarget::Free() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

void FrameTarget::Bind(int width, int height) {
  // The framebuffer_ test covers a first Bind at 0 x 0, which would otherwise match the initial
  // size and build nothing.
  if (width != width_ || height != height_ || !framebuffer_) {
    Free();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      eng::Log::Error("[Renderer] The multisampled frame buffer is incomplete at " + std::to_string(width) + " x " +
                      std::to_string(height));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
}

// GLES 3.0 resolves samples only between identical rectangles, hence the same corners twice. The
// destination stays bound for reading and drawing afterwards.
void FrameTarget::ResolveTo(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace gles
