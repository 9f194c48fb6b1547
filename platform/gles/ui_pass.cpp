/*
 * Draws UI graphics as textured quads in the order they are given, later ones over earlier ones.
 * DrawUi sets the blend state, works out each graphic's group alpha and passes it to AddImage or
 * AddText. Both reduce their graphic to Pieces, rectangles in the rect's own space with texture
 * coordinates, which Corners turns into screen vertices for the shared QuadBatch. The batch must
 * be flushed before the GL state is put back.
 */
#include "platform/gles/ui_pass.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/gles/colors.h"
#include "platform/gles/font_atlas.h"
#include "platform/gles/quad_batch.h"
#include "platform/gles/shader.h"
#include "platform/gles/texture_cache.h"

namespace gles {
namespace {

using eng::Vec2;

struct Piece {
  Vec2 localMin, localMax;  // in the rect's space
  Vec2 uvMin, uvMax;
};

// Packs the fill as method, amount, origin and direction. A method of 0 means unfilled, and
// everything other than horizontal and vertical shares 3.
eng::Vec4 FillOf(const eng::Image& image) {
  if (image.type != eng::ImageType::Filled) return eng::Vec4(0);
  const float method = image.fillMethod == eng::FillMethod::Horizontal ? 1.0f
                       : image.fillMethod == eng::FillMethod::Vertical ? 2.0f
                                                                       : 3.0f;
  return {method, std::clamp(image.fillAmount, 0.0f, 1.0f), static_cast<float>(image.fillOrigin),
          image.fillClockwise ? 1.0f : 0.0f};
}

// The rect cut into up to nine pieces: the image's border keeps its size in
// canvas units (a pixel of the image is one unit of the 1080-wide canvas)
// and only the middle stretches. Borders never overlap on a small rect.
std::vector<Piece> Slices(const eng::UiRect& rect, const Texture& texture) {
  const eng::Vec4 b = texture.border;
  if (b == eng::Vec4(0) || texture.width <= 0 || texture.height <= 0)
    return {{rect.Min(), rect.Max(), {0, 0}, {1, 1}}};
  // Both borders of an axis shrink by one factor when they don't fit: borders of 20 + 20 on a rect
  // 30 wide scale by 0.75 to 15 each, leaving no middle. The small floor avoids dividing by zero
  // when an axis has no border.
  const float shrinkX = std::min(1.0f, rect.width / std::max(b.x + b.z, 1e-3f));
  const float shrinkY = std::min(1.0f, rect.height / std::max(b.y + b.w, 1e-3f));
  const float xs[4] = {rect.x, rect.x + b.x * shrinkX, rect.x + rect.width - b.z * shrinkX, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + b.y * shrinkY, rect.y + rect.height - b.w * shrinkY, rect.y + rect.height};
  const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
  // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole part of the
  // image.
  const float us[4] = {0, b.x / w, 1 - b.z / w, 1};
  const float vs[4] = {0, b.y / h, 1 - b.w / h, 1};
  std::vector<Piece> pieces;
  // Cells without area are dropped, such as the column of a missing border or a middle that was
  // squeezed out.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (xs[column + 1] > xs[column] && ys[row + 1] > ys[row])
        pieces.push_back({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                          {us[column + 1], vs[row + 1]}});
  return pieces;
}

// Positions and texture coordinates must list the corners in the same order: low-low, low-high,
// high-high, high-low.
std::array<QuadVertex, 4> Corners(const eng::UiFrame& frame, const eng::UiRect& rect, const Piece& piece,
                                  eng::Vec4 color, eng::Vec4 fill, float kind) {
  const Vec2 local[4] = {piece.localMin, {piece.localMin.x, piece.localMax.y}, piece.localMax,
                         {piece.localMax.x, piece.localMin.y}};
  const Vec2 uv[4] = {piece.uvMin, {piece.uvMin.x, piece.uvMax.y}, piece.uvMax, {piece.uvMax.x, piece.uvMin.y}};
  std::array<QuadVertex, 4> quad;
  for (size_t i = 0; i < 4; ++i) {
    // Measured over the whole rect, not the piece, so a fill runs on evenly across all nine
    // slices: in a rect 200 wide, a corner 50 from its left edge gets 0.25 in whichever piece it
    // lies. A rect without area would divide by zero and gets 0.
    const Vec2 across = rect.width > 0 && rect.height > 0 ? (local[i] - rect.Min()) / rect.Size() : Vec2(0);
    quad[i] = {eng::Vec3(frame.Apply(local[i]), 0), uv[i], color, across, fill, kind};
  }
  return quad;
}

void AddImage(const eng::Image& image, float alpha, QuadBatch& batch, TextureCache& textures) {
  const eng::RectTransform* rect = image.rectTransform();
  if (!rect) return;
  // An image without a sprite asks for the empty id and gets the white texture, which makes it a
  // plain rectangle of its colour.
  const Texture& texture = textures.Get(image.sprite ? image.sprite->imageId : std::string());
  const eng::UiRect local = rect->Rect();
  const eng::UiFrame frame = rect->LocalToScreen();
  const eng::Vec4 color = DisplayColor(image.color, alpha);
  const eng::Vec4 fill = FillOf(image);
  for (const Piece& piece : Slices(local, texture)) batch.Add(texture.id, Corners(frame, local, piece, color, fill, 0));
}

void AddText(const eng::Text& text, float alpha, QuadBatch& batch, FontAtlas& font) {
  const eng::RectTransform* rect = text.rectTransform();
  if (!rect || text.text.empty()) return;
  const eng::UiRect local = rect->Rect();
  const eng::UiFrame frame = rect->LocalToScreen();
  const eng::Vec4 color = DisplayColor(text.color, alpha);
  const std::vector<GlyphQuad> glyphs = GlyphQuads(text.text, font, text.fontSize, local, text.alignment);
  const GLuint atlas = font.Texture();
  for (const GlyphQuad& glyph : glyphs) {
    // A glyph is handled as one piece of the rect, with a zero fill and kind 1 where images pass
    // 0.
    const Piece piece{glyph.min, glyph.max, glyph.uvMin, glyph.uvMax};
    batch.Add(atlas, Corners(frame, local, piece, color, eng::Vec4(0), 1));
  }
}

}  // namespace

void DrawUi(const std::vector<eng::Graphic*>& graphics, int width, int height, Shader& shader, QuadBatch& batch,
            TextureCache& textures, FontAtlas* font) {
  // Order alone decides what covers what here, so depth is neither tested nor written.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Texture colours are already multiplied by their alpha, so the source factor is one; using
  // alpha again would darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch.Begin(shader, glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
  for (eng::Graphic* graphic : graphics) {
    const float alpha = eng::CombinedGroups(*graphic->gameObject()).alpha;
    // Skipped before any layout or texture work, so an image that is fully faded out isn't made
    // yet.
    if (alpha <= 0 || graphic->color.a <= 0) continue;
    if (auto* image = dynamic_cast<const eng::Image*>(graphic))
      AddImage(*image, alpha, batch, textures);
    else if (auto* text = dynamic_cast<const eng::Text*>(graphic); text && font && font->IsValid())
      AddText(*text, alpha, batch, *font);
  }
  // Quads may still be queued, so they go out before depth writes return. The mask must be
  // restored because clearing the depth buffer obeys it too; blending stays on and depth testing
  // off for the next pass.
  batch.Flush();
  glDepthMask(GL_TRUE);
}

}  // namespace gles
