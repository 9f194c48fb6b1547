/*
 * Keeps a font's glyphs as signed distance fields in one single-channel texture and turns text
 * into quads that sample it. Glyphs are added on first use by Get, or many at once by Prepare;
 * both make a field, find room for it and copy it into pixels_. Texture uploads the rows changed
 * since its last call, so ask for it after the glyphs of a draw have been fetched. Measures are
 * kept in ems and scaled by the font size at the end.
 */
#include "platform/gles/font_atlas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "platform/gles/parallel_for.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace gles {
namespace {

constexpr int kAtlasSize = 1024;
constexpr float kBakeEm = 44;     // pixels per em in the atlas
constexpr int kPadding = 5;       // pixels of distance around each glyph
constexpr unsigned char kEdge = 128;
// Distance per pixel, 128 / 5 = 25.6: the outline is 128 and the value reaches 0 five pixels
// outside it, just where the padding ends.
constexpr float kDistanceScale = static_cast<float>(kEdge) / kPadding;

}  // namespace

struct FontAtlas::Font {
  // stbtt_fontinfo points into these bytes, so they must stay in place as long as `info` is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float scale = 0;  // font units to atlas pixels
};

FontAtlas::FontAtlas(std::vector<unsigned char> ttf)
    : font_(std::make_unique<Font>()), pixels_(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0) {
  font_->data = std::move(ttf);
  const int offset = font_->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(font_->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&font_->info, font_->data.data(), offset)) {
    eng::Log::Error("[Renderer] The UI font could not be read; texts are not drawn");
    // A null font_ is the mark of an unreadable font; the measuring methods and MakeField then
    // take their fallbacks.
    font_.reset();
    return;
  }
  font_->scale = stbtt_ScaleForMappingEmToPixels(&font_->info, kBakeEm);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &lineGap);
  // Font units to ems, so the vertical metrics do not depend on the size baked.
  const float toEm = font_->scale / kBakeEm;
  ascent_ = static_cast<float>(ascent) * toEm;
  descent_ = static_cast<float>(descent) * toEm;
  lineGap_ = static_cast<float>(lineGap) * toEm;
}

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::IsValid() const { return font_ != nullptr; }

float FontAtlas::Advance(uint32_t codepoint) const {
  // Half an em per character keeps layout going without a font.
  if (!font_) return 0.5f;
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&font_->info, static_cast<int>(codepoint), &advance, &bearing);
  return static_cast<float>(advance) * font_->scale / kBakeEm;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right) const {
  if (!font_) return 0;
  const int kern = stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right));
  return static_cast<float>(kern) * font_->scale / kBakeEm;
}

struct FontAtlas::Field {
  int width = 0, height = 0, xoff = 0, yoff = 0;
  std::vector<uint8_t> distances;  // rows from the top, as stb makes them
};

// Changes nothing in the atlas, which is what lets Prepare run it on several threads. The result
// is empty for a character the font lacks (glyph index 0) or one without an outline.
FontAtlas::Field FontAtlas::MakeField(uint32_t codepoint) const {
  Field field;
  if (!font_ || !stbtt_FindGlyphIndex(&font_->info, static_cast<int>(codepoint))) return field;
  unsigned char* sdf = stbtt_GetCodepointSDF(&font_->info, font_->scale, static_cast<int>(codepoint), kPadding, kEdge,
                                             kDistanceScale, &field.width, &field.height, &field.xoff, &field.yoff);
  if (!sdf) return {};  // nothing to draw: a space
  field.distances.assign(sdf, sdf + static_cast<size_t>(field.width) * static_cast<size_t>(field.height));
  stbtt_FreeSDF(sdf, nullptr);
  return field;
}

const FontAtlas::Glyph& FontAtlas::Get(uint32_t codepoint) {
  auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;
  // Invisible glyphs are stored as well, so a space, a missing character or one that found no room
  // is not tried again.
  return glyphs_.emplace(codepoint, Store(codepoint, MakeField(codepoint))).first->second;
}

void FontAtlas::Prepare(const std::vector<uint32_t>& codepoints) {
  std::vector<uint32_t> missing;
  for (uint32_t c : codepoints)
    if (!glyphs_.count(c) && std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
  std::vector<Field> fields(missing.size());
  // The font is only read while the distances are worked out.
  ParallelFor(missing.size(), [&](size_t i) { fields[i] = MakeField(missing[i]); });
  // One at a time, since Store moves the shelf position and writes the shared pixels.
  for (size_t i = 0; i < missing.size(); ++i) glyphs_.emplace(missing[i], Store(missing[i], fields[i]));
}

// Fills the atlas in shelves, left to right and then down. At shelfX_ = 1000 a glyph 30 wide would
// end at 1030, past 1024, so it starts a new shelf below the tallest glyph of this one. The free
// texel after each glyph and shelf keeps linear filtering from picking up a neighbour.
bool FontAtlas::Place(int width, int height, int& x, int& y) {
  if (shelfX_ + width > kAtlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height > kAtlasSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

FontAtlas::Glyph FontAtlas::Store(uint32_t codepoint, const Field& field) {
  Glyph glyph;
  if (field.distances.empty()) return glyph;
  const int width = field.width, height = field.height;
  int x = 0, y = 0;
  if (!Place(width, height, x, y)) {
    eng::Log::Warning("[Renderer] The glyph atlas is full; U+" + std::to_string(codepoint) + " is not drawn");
    return glyph;
  }
  // The atlas keeps stb's rows top down; the quad flips them back.
  for (int row = 0; row < height; ++row)
    std::memcpy(&pixels_[static_cast<size_t>(y + row) * kAtlasSize + static_cast<size_t>(x)],
                &field.distances[static_cast<size_t>(row) * static_cast<size_t>(width)], static_cast<size_t>(width));
  // dirtyFrom_ to dirtyTo_ is the band of rows awaiting upload, the end excluded; equal values
  // mean none, and the old start is then not used.
  dirtyFrom_ = dirtyFrom_ < dirtyTo_ ? std::min(dirtyFrom_, y) : y;
  dirtyTo_ = std::max(dirtyTo_, y + height);
  const float size = static_cast<float>(kAtlasSize);
  // stb measures y downwards from the baseline and the quad upwards, hence the minus signs. With
  // xoff -3, yoff -35 and a size of 30 x 40, the box runs from (-3, -5) to (27, 35) pixels, each
  // divided by 44.
  glyph.min = eng::Vec2(static_cast<float>(field.xoff), -static_cast<float>(field.yoff + height)) / kBakeEm;
  glyph.max = eng::Vec2(static_cast<float>(field.xoff + width), -static_cast<float>(field.yoff)) / kBakeEm;
  // The quad's bottom takes the larger v, because the glyph's last row is its lowest.
  glyph.uvMin = {static_cast<float>(x) / size, static_cast<float>(y + height) / size};
  glyph.uvMax = {static_cast<float>(x + width) / size, static_cast<float>(y) / size};
  glyph.visible = true;
  return glyph;
}

GLuint FontAtlas::Texture() {
  if (!texture_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The first upload takes the whole atlas, including glyphs stored before the texture existed,
    // so no band is left to send.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    dirtyFrom_ = dirtyTo_ = 0;
  }
  if (dirtyFrom_ < dirtyTo_) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Whole rows are sent, so the source is one unbroken run of pixels_.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyFrom_, kAtlasSize, dirtyTo_ - dirtyFrom_, GL_RED, GL_UNSIGNED_BYTE,
                    &pixels_[static_cast<size_t>(dirtyFrom_) * kAtlasSize]);
    dirtyFrom_ = dirtyTo_ = 0;
  }
  return texture_;
}

std::vector<GlyphQuad> GlyphQuads(std::string_view text, FontAtlas& font, float fontSize, const eng::UiRect& rect,
                                  eng::TextAlignment alignment) {
  const std::vector<PlacedGlyph> placed = LayOutText(text, font, fontSize, rect, alignment);
  std::vector<GlyphQuad> quads;
  for (const PlacedGlyph& p : placed) {
    // Get may add a glyph to the atlas here, so the texture has to be fetched after this call. At
    // font size 22 an edge 27/44 em from the pen lies 13.5 units from it.
    const FontAtlas::Glyph& glyph = font.Get(p.codepoint);
    if (glyph.visible)
      quads.push_back({p.pen + glyph.min * fontSize, p.pen + glyph.max * fontSize, glyph.uvMin, glyph.uvMax});
  }
  return quads;
}

}  // namespace gles
