#pragma once
// OpenGL ES 3.0 only, so the same code runs on the desktop through EGL and
// in the browser as WebGL2.
#include <GLES3/gl3.h>
