/*
 * Turns the frame's mesh boxes into soft dark patches and blends them over the scene.
 * FindContactShadows sorts the boxes by width into casters and surfaces, merges casters into
 * columns and looks for the surface below each; ContactShadowPass draws one textured quad per
 * result. The depth of the surfaces must already be in the buffer when Draw runs.
 */
#include "platform/gles/contact_shadows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/mesh_renderer.h"
#include "platform/gles/quad_batch.h"
#include "platform/gles/scene_lists.h"
#include "platform/gles/texture_cache.h"

namespace gles {
namespace {

// Pieces wider than this are what the others stand on (cells, the ground),
// not pieces standing there.
constexpr float kMostPieceWidth = 0.95f;
// Casters this close across make one column.
constexpr float kColumnReach = 0.2f;
// Beyond this height above the surface a piece leaves no patch.
constexpr float kFadeHeight = 2.0f;
// The alpha factor of a patch whose column touches the surface; it falls evenly to 0 at
// kFadeHeight.
constexpr float kDarkness = 0.45f;
// Keeps the patch from lying in the same plane as the surface.
constexpr float kLift = 0.004f;

struct Column {
  eng::Vec2 centre;  // in xz
  float foot;        // the lowest caster's bottom
  float halfWidth;   // the widest caster's
};

// Groups casters by their centres in xz, whatever their height. A column keeps the centre of its
// first caster, so the reach is measured from there and does not creep as more join.
std::vector<Column> Columns(const std::vector<BoundingBox>& casters) {
  std::vector<Column> columns;
  for (const BoundingBox& box : casters) {
    const eng::Vec2 centre{(box.min.x + box.max.x) / 2, (box.min.z + box.max.z) / 2};
    const float halfWidth = std::max(box.max.x - box.min.x, box.max.z - box.min.z) / 2;
    auto same = std::find_if(columns.begin(), columns.end(),
                             [&](const Column& c) { return glm::length(c.centre - centre) < kColumnReach; });
    if (same == columns.end()) {
      columns.push_back({centre, box.min.y, halfWidth});
    } else {
      // The lowest bottom decides the height above the board, the widest caster the size of the
      // patch.
      same->foot = std::min(same->foot, box.min.y);
      same->halfWidth = std::max(same->halfWidth, halfWidth);
    }
  }
  return columns;
}

// The top of the highest surface under the point that is not above the foot.
std::optional<float> SurfaceUnder(eng::Vec2 point, float foot, const std::vector<BoundingBox>& surfaces) {
  std::optional<float> top;
  // The point's y holds a world z. The 0.01 of slack lets a piece sunk slightly into its cell
  // still find that cell's top.
  for (const BoundingBox& s : surfaces)
    if (point.x >= s.min.x && point.x <= s.max.x && point.y >= s.min.z && point.y <= s.max.z &&
        s.max.y <= foot + 0.01f && (!top || s.max.y > *top))
      top = s.max.y;
  return top;
}

// A round black image whose alpha follows the smoothstep curve: 255 at the middle, 128 halfway
// out, 0 from the rim on, so the quad's square edge does not show.
eng::Bitmap SoftPatch() {
  constexpr int kSize = 64;
  eng::Bitmap patch;
  patch.width = patch.height = kSize;
  patch.rgba.resize(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The distance from the middle, measured at the texel's centre, with 1 at the middle of each
      // side.
      const float d = glm::length(eng::Vec2(x + 0.5f, y + 0.5f) / (kSize / 2.0f) - eng::Vec2(1));
      const float t = std::clamp(1 - d, 0.0f, 1.0f);
      uint8_t* p = &patch.rgba[static_cast<size_t>(y * kSize + x) * 4];
      p[0] = p[1] = p[2] = 0;
      p[3] = static_cast<uint8_t>(std::lround(255 * t * t * (3 - 2 * t)));
    }
  return patch;
}

}  // namespace

std::vector<ContactShadow> FindContactShadows(const SceneLists& scene) {
  std::vector<BoundingBox> casters, surfaces;
  // Width alone makes a surface, whether or not it casts shadows; a narrow piece that casts none
  // is left out.
  for (const MeshDraw& draw : scene.meshes) {
    const BoundingBox box = WorldBox(draw);
    const float width = std::max(box.max.x - box.min.x, box.max.z - box.min.z);
    if (width > kMostPieceWidth)
      surfaces.push_back(box);
    else if (draw.renderer->castShadows)
      casters.push_back(box);
  }
  std::vector<ContactShadow> shadows;
  for (const Column& column : Columns(casters)) {
    const std::optional<float> top = SurfaceUnder(column.centre, column.foot, surfaces);
    if (!top) continue;
    // The slack in SurfaceUnder can put the foot just below the top, which counts as touching.
    const float height = std::max(0.0f, column.foot - *top);
    if (height >= kFadeHeight) continue;
    // A column of half width 0.3 standing on its cell gets radius 0.52 and darkness 0.45; lifted
    // by 1 it gets 0.7 and 0.225.
    shadows.push_back({{column.centre.x, *top + kLift, column.centre.y},
                       column.halfWidth * (1.6f + 0.6f * height) + 0.04f,
                       kDarkness * (1 - height / kFadeHeight)});
  }
  return shadows;
}

// Needs a current GL context, and so does the destructor.
ContactShadowPass::ContactShadowPass() : texture_(UploadTexture(SoftPatch())) {}

ContactShadowPass::~ContactShadowPass() { glDeleteTextures(1, &texture_); }

void ContactShadowPass::Draw(const SceneLists& scene, const eng::Mat4& viewProjection, Shader& shader,
                             QuadBatch& batch) {
  const std::vector<ContactShadow> shadows = FindContactShadows(scene);
  if (shadows.empty()) return;
  glEnable(GL_DEPTH_TEST);
  // Patches are hidden by pieces in front of them but write no depth, so they cannot hide each
  // other or later draws.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the patches towards the viewer in depth, as the small lift alone may not win the depth
  // test from afar.
  glPolygonOffset(-1, -4);
  batch.Begin(shader, viewProjection);
  for (const ContactShadow& s : shadows) {
    const eng::Vec4 shade{0, 0, 0, s.darkness};
    const float r = s.radius;
    const eng::Vec3 c = s.centre;
    batch.Add(texture_, WholeImageQuad({c + eng::Vec3(-r, 0, -r), c + eng::Vec3(-r, 0, r), c + eng::Vec3(r, 0, r),
                                        c + eng::Vec3(r, 0, -r)},
                                       shade));
  }
  // Flushed before the state is put back, so the quads are drawn with the offset and without depth
  // writes.
  batch.Flush();
  glDisable(GL_POLYGON_OFFSET_FILL);
  // glClear obeys the depth mask too, so leaving it off would keep the next depth clear from
  // working.
  glDepthMask(GL_TRUE);
}

}  // namespace gles
