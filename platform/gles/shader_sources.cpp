/*
 * Holds the GLSL for three programs: lit meshes, the depth pass for the shadow map, and textured
 * quads. The mesh vertex stage splits its light into v_ambient and v_direct, so that the fragment
 * stage can dim the direct part alone by the shadow. The depth stage and the mesh stage both
 * transform by u_lightViewProjection, which must be the same matrix in both for their depths to
 * compare. Attribute locations are fixed in the sources and must match the vertex arrays that feed
 * them.
 */
#include "platform/gles/shader_sources.h"

namespace gles::shaders {

// Lighting is worked out per vertex: on a software renderer the fragments
// are the cost, and the board's pieces are faceted or finely cut, so the
// shading holds. Fragments add only the shadow, and in the TEXTURED and
// MARKED variants the material's texture and mark.
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;
uniform vec3 u_toLight;      // unit vector towards the light
uniform vec3 u_lightColor;   // linear, times intensity
uniform vec3 u_ambient;      // linear
uniform vec3 u_cameraPosition;
uniform vec4 u_color;        // linear
uniform float u_metallic;
uniform float u_smoothness;
out vec2 v_uv;
out vec4 v_light;
out vec3 v_ambient;   // what reaches the surface in the shade, times its colour
out vec3 v_direct;    // what the light adds where it is not shadowed
out float v_slope;    // how far the surface turns from the light, for the shadow bias
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  vec3 n = normalize(u_normalMatrix * a_normal);
  vec3 v = normalize(u_cameraPosition - world.xyz);
  vec3 h = normalize(u_toLight + v);
  float ndl = max(dot(n, u_toLight), 0.0);
  // Sky from above, a dimmer bounce from below: soft shading all round.
  vec3 sky = u_ambient * mix(0.6, 1.2, n.y * 0.5 + 0.5);
  float shininess = exp2(11.0 * u_smoothness + 1.0);
  float specular = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
  vec3 f0 = mix(vec3(0.04), u_color.rgb, u_metallic);
  float edge = 1.0 - max(dot(n, v), 0.0);
  float edge5 = edge * edge * edge * edge * edge;
  vec3 fresnel = f0 + (1.0 - f0) * edge5 * u_smoothness;
  vec3 diffuse = u_color.rgb * (1.0 - 0.85 * u_metallic);
  // Metal reflects its surroundings: a sky-to-floor blend stands in for them.
  vec3 r = reflect(-v, n);
  vec3 reflection = fresnel * u_metallic * mix(u_ambient * 0.5, u_ambient * 2.2 + 0.1, r.y * 0.5 + 0.5);
  v_ambient = diffuse * sky + reflection;
  v_direct = (diffuse + f0 * specular * u_smoothness) * u_lightColor * ndl;
  v_slope = clamp(1.0 - ndl, 0.0, 1.0);
  v_uv = a_uv;
  v_light = u_lightViewProjection * world;
  gl_Position = u_viewProjection * world;
}
)";

// Lit maps clip space from -1..1 to the map's 0..1, and points outside the map count as lit. The
// depth bias grows from 0.0004 facing the light to 0.002 edge-on, which keeps a surface from
// shadowing itself. With a strength of 0.6, a fully hidden point keeps 0.4 of its direct light.
// Emission is added after the shadow and the mark, so neither dims it. ToSrgb leaves values up to
// 0.8 out of the roll-off: an input of 1.0 is first eased to 0.9 and leaves as about 0.96. Alpha
// is multiplied in after the curve, since the output is premultiplied sRGB.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec2 v_uv;
in vec4 v_light;
in vec3 v_ambient;
in vec3 v_direct;
in float v_slope;
uniform vec4 u_color;        // linear
uniform vec3 u_emission;     // linear
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;  // 0 when there is no shadow map
#ifdef TEXTURED
uniform sampler2D u_albedoMap;
#endif
#ifdef MARKED
uniform sampler2D u_markMap;
#endif
out vec4 o_color;

vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306 + 0.682171) + 0.012523); }
// The sRGB curve from one square root, within a percent above the darkest
// shades (which it lifts a little, by at most 2.5% of full scale); the
// highlights roll off towards white instead of clipping flat.
vec3 ToSrgb(vec3 c) {
  vec3 over = max(c - 0.8, 0.0);
  vec3 s = sqrt(clamp(min(c, 0.8) + over / (1.0 + 5.0 * over), 0.0, 1.0));
  return s * (1.14 - 0.14 * s);
}

// One hardware-filtered comparison (a 2 x 2 blend) of a coarse map: an edge
// a couple of pixels soft at a software renderer's price; the contact
// patches soften the shadows where pieces meet the board.
float Lit() {
  if (u_shadowStrength <= 0.0) return 1.0;
  vec3 p = v_light.xyz / v_light.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  p.z -= 0.0004 + 0.0016 * v_slope;
  return mix(1.0, texture(u_shadowMap, p), u_shadowStrength);
}

#ifdef MARKED
// The mark sits where the mesh's texture coordinates fall inside the unit
// square; the generators place it there on the faces meant to carry it. It
// is dark on light colours and light on dark ones.
vec3 Marked(vec3 albedo, vec3 shade) {
  if (any(lessThan(v_uv, vec2(0.0))) || any(greaterThan(v_uv, vec2(1.0)))) return shade;
  float coverage = texture(u_markMap, v_uv).a;
  float luma = dot(albedo, vec3(0.2126, 0.7152, 0.0722));
  vec3 ink = luma > 0.22 ? shade * 0.12 : mix(shade, vec3(1.0), 0.85);
  return mix(shade, ink, coverage * 0.9);
}
#endif

void main() {
  vec3 color = v_ambient + v_direct * Lit();
#ifdef TEXTURED
  color *= ToLinear(texture(u_albedoMap, v_uv).rgb);
#endif
#ifdef MARKED
  color = Marked(u_color.rgb, color);
#endif
  color += u_emission;
  o_color = vec4(ToSrgb(color) * u_color.a, u_color.a);
}
)";

// Reads only the position, at location 0 as in the mesh program, so the vertex arrays of the same
// meshes serve both programs.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() { gl_Position = u_lightViewProjection * u_model * vec4(a_position, 1.0); }
)";

// Has no output because the shadow framebuffer has no colour attachment. The depth is written by
// the pipeline itself.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// The locations match the Attribute calls in QuadBatch's constructor, so a change to one needs the
// same change in the other. The fill and the kind are interpolated like the rest, so all four
// corners of a quad must carry the same values for them to stay constant across it.
const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;   // sRGB, premultiplied
layout(location = 3) in vec2 a_rect;    // 0..1 across the whole image, for fills
layout(location = 4) in vec4 a_fill;    // method, amount, origin, clockwise
layout(location = 5) in float a_kind;   // 0 an image, 1 a glyph's distance field
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_rect;
out vec4 v_fill;
out float v_kind;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_rect = a_rect;
  v_fill = a_fill;
  v_kind = a_kind;
  gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// The codes in v_fill arrive as floats, so they are compared against halves and not for equality.
// A horizontal fill of 0.3 keeps x up to 0.3 from the left, or from 0.7 on from the right. A
// radial fill measures the angle from its origin: from the top, clockwise, with an amount of 0.25,
// the point straight to the right is a quarter turn away and is the last one kept. A glyph's edge
// lies at 0.5 in its distance field, and fwidth makes the blend about as wide as a screen pixel.
// The 1e-3 floor keeps the two smoothstep edges apart where the field is flat.
const char* const kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_rect;
in vec4 v_fill;
in float v_kind;
uniform sampler2D u_texture;
out vec4 o_color;

const float kTau = 6.28318530718;

// Whether this point of the image is inside its fill (methods: 1
// horizontal, 2 vertical, 3 radial; origins: 0 left, 1 right, 2 bottom,
// 3 top).
bool Filled() {
  float method = v_fill.x, amount = v_fill.y, origin = v_fill.z;
  if (method < 0.5) return true;
  if (amount >= 1.0) return true;
  if (amount <= 0.0) return false;
  if (method < 1.5) return origin < 0.5 ? v_rect.x <= amount : v_rect.x >= 1.0 - amount;
  if (method < 2.5) return origin < 2.5 ? v_rect.y <= amount : v_rect.y >= 1.0 - amount;
  vec2 d = v_rect - 0.5;
  float start = origin < 0.5 ? 3.14159265 : origin < 1.5 ? 0.0 : origin < 2.5 ? -1.5707963 : 1.5707963;
  float angle = atan(d.y, d.x) - start;
  if (v_fill.w > 0.5) angle = -angle;
  return mod(angle, kTau) <= amount * kTau;
}

void main() {
  if (!Filled()) discard;
  vec4 texel = texture(u_texture, v_uv);
  if (v_kind > 0.5) {
    float width = max(fwidth(texel.r) * 0.75, 1e-3);
    o_color = v_color * smoothstep(0.5 - width, 0.5 + width, texel.r);
  } else {
    o_color = texel * v_color;
  }
}
)";

}  // namespace gles::shaders
