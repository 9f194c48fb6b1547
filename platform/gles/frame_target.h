#pragma once
#include "platform/gles/gl.h"

namespace gles {

// The multisampled colour and depth a frame is drawn into before it is
// resolved onto the window. It follows the window's size, so a resize at
// any moment only costs new buffers at the next frame.
class FrameTarget {
 public:
  // Up to `wantedSamples` per pixel, as many as the driver offers (0 or 1
  // for none).
  explicit FrameTarget(int wantedSamples);
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the target at this size, remaking its buffers if the size changed.
  void Bind(int width, int height);
  // Averages the samples into `framebuffer` (0 is the window).
  void ResolveTo(GLuint framebuffer) const;
  int Samples() const { return samples_; }

 private:
  void Free();

  int samples_ = 0;
  int width_ = 0, height_ = 0;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace gles
