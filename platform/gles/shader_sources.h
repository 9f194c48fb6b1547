#pragma once

namespace gles::shaders {

// GLSL ES 3.00 (WebGL2) programs. Colours leave every program as sRGB
// with premultiplied alpha; lighting happens in linear space before that.

// Lit meshes: one directional light, ambient, specular, the shadow map and
// a material's mark.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, from the light, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Textured quads in any space: world sprites, particles, the UI and text.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace gles::shaders
