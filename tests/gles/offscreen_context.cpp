/*
 * Opens a windowless GL ES context through EGL and gives it a framebuffer backed by one RGBA8
 * renderbuffer. Create makes the context current before it generates any GL names, and Resize and
 * the destructor count on it still being current on the calling thread.
 */
#include "tests/gles/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <string>

namespace gles::test {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string* why) {
  // An extension function has to be looked up at run time; if it is missing, display stays null
  // and the check below reports it.
  const auto getDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display = getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : nullptr;
  EGLint major = 0, minor = 0;
  if (!display || !eglInitialize(display, &major, &minor)) {
    *why = "no surfaceless EGL display (Mesa's EGL is needed)";
    return nullptr;
  }
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  eglChooseConfig(display, configAttributes, &config, 1, &count);
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // The attributes leave the surface type at EGL's default, window, which a surfaceless display
  // may not match; count is then 0 and the context is made without a config.
  EGLContext context = eglCreateContext(display, count ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    *why = "no GL ES 3.0 context without a surface";
    eglTerminate(display);
    return nullptr;
  }
  // make_unique cannot reach the private constructor.
  std::unique_ptr<OffscreenContext> out(new OffscreenContext);
  out->display_ = display;
  out->context_ = context;
  glGenRenderbuffers(1, &out->color_);
  glGenFramebuffers(1, &out->framebuffer_);
  out->Resize(width, height);
  return out;
}

// New storage discards the old picture. The first call, from Create, also attaches the
// renderbuffer.
void OffscreenContext::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
}

// The GL names go first, while their context is still current.
OffscreenContext::~OffscreenContext() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  // Mesa stays loaded for the program's life: terminating the display would
  // unload its driver and strand what it had allocated.
}

}  // namespace gles::test
