#include "platform/gles/shader_sources.h"

namespace gles::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_light;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv;
  v_light = u_lightViewProjection * world;
  gl_Position = u_viewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_light;
uniform vec4 u_color;        // linear
uniform vec3 u_emission;     // linear
uniform float u_metallic;
uniform float u_smoothness;
uniform vec3 u_toLight;      // unit vector towards the light
uniform vec3 u_lightColor;   // linear, times intensity
uniform vec3 u_ambient;      // linear
uniform vec3 u_cameraPosition;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;  // 0 when there is no shadow map
uniform vec2 u_shadowTexel;
uniform sampler2D u_albedoMap;
uniform float u_hasAlbedoMap;
uniform sampler2D u_markMap;
uniform float u_hasMark;
out vec4 o_color;

vec3 ToLinear(vec3 c) { return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c)); }
// Highlights roll off towards white instead of clipping flat.
vec3 Shoulder(vec3 c) { return mix(c, 0.8 + 0.2 * (1.0 - exp(-(c - 0.8) / 0.2)), step(0.8, c)); }
vec3 ToSrgb(vec3 c) {
  c = clamp(Shoulder(c), 0.0, 1.0);
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}

// Nine taps of hardware-filtered comparisons: a soft edge of a few texels.
float Lit(vec3 n) {
  if (u_shadowStrength <= 0.0) return 1.0;
  vec3 p = v_light.xyz / v_light.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float slope = clamp(1.0 - dot(n, u_toLight), 0.0, 1.0);
  p.z -= 0.0003 + 0.0012 * slope;
  float sum = 0.0;
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      sum += texture(u_shadowMap, vec3(p.xy + vec2(float(x), float(y)) * u_shadowTexel * 1.5, p.z));
  return mix(1.0, sum / 9.0, u_shadowStrength);
}

// The mark sits where the mesh's texture coordinates fall inside the unit
// square; the generators place it there on the faces meant to carry it.
vec3 Marked(vec3 albedo) {
  if (u_hasMark < 0.5 || any(lessThan(v_uv, vec2(0.0))) || any(greaterThan(v_uv, vec2(1.0)))) return albedo;
  float coverage = texture(u_markMap, v_uv).a;
  float luma = dot(albedo, vec3(0.2126, 0.7152, 0.0722));
  vec3 ink = luma > 0.22 ? albedo * 0.12 : mix(albedo, vec3(1.0), 0.85);
  return mix(albedo, ink, coverage * 0.9);
}

void main() {
  vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
  vec3 albedo = u_color.rgb;
  if (u_hasAlbedoMap > 0.5) albedo *= ToLinear(texture(u_albedoMap, v_uv).rgb);
  albedo = Marked(albedo);
  vec3 v = normalize(u_cameraPosition - v_world);
  vec3 l = u_toLight;
  vec3 h = normalize(l + v);
  float ndl = max(dot(n, l), 0.0);
  float lit = Lit(n) * ndl;
  // Sky from above, a dimmer bounce from below: soft shading all round.
  vec3 ambient = u_ambient * mix(0.6, 1.2, n.y * 0.5 + 0.5);
  float shininess = exp2(11.0 * u_smoothness + 1.0);
  float specular = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
  vec3 f0 = mix(vec3(0.04), albedo, u_metallic);
  vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - max(dot(n, v), 0.0), 5.0) * u_smoothness;
  vec3 diffuse = albedo * (1.0 - 0.85 * u_metallic);
  vec3 color = diffuse * (ambient + u_lightColor * lit);
  color += f0 * specular * u_lightColor * lit * u_smoothness;
  // Metal reflects its surroundings: a sky-to-floor blend stands in for them.
  vec3 r = reflect(-v, n);
  color += fresnel * u_metallic * mix(u_ambient * 0.5, u_ambient * 2.2 + 0.1, r.y * 0.5 + 0.5);
  color += u_emission;
  o_color = vec4(ToSrgb(color) * u_color.a, u_color.a);
}
)";

const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() { gl_Position = u_lightViewProjection * u_model * vec4(a_position, 1.0); }
)";

const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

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

const char* const kBackdropVertex = R"(#version 300 es
out float v_height;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  v_height = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kBackdropFragment = R"(#version 300 es
precision mediump float;
in float v_height;
uniform vec3 u_bottom;  // sRGB
uniform vec3 u_top;     // sRGB
out vec4 o_color;
void main() { o_color = vec4(mix(u_bottom, u_top, smoothstep(0.0, 1.0, v_height)), 1.0); }
)";

}  // namespace gles::shaders
