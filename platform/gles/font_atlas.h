#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "platform/gles/gl.h"
#include "platform/gles/text_layout.h"

namespace gles {

// A TrueType font's glyphs as signed distance fields in one texture, baked
// on first use. A distance field stays crisp from small print to headlines
// with one bake per glyph.
class FontAtlas final : public FontMetrics {
 public:
  struct Glyph {
    eng::Vec2 min{0}, max{0};  // the quad around the pen, in ems, y up
    eng::Vec2 uvMin{0}, uvMax{0};
    bool visible = false;  // false for spaces and glyphs the font lacks
  };

  // An unreadable font logs an error; the atlas then lays text out with
  // made-up widths and draws no glyphs.
  explicit FontAtlas(std::vector<unsigned char> ttf);
  ~FontAtlas() override;
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool IsValid() const;
  const Glyph& Get(uint32_t codepoint);
  // Bakes the glyphs of these codepoints that are not baked yet, side by
  // side on the machine's cores (a screen's first frame bakes dozens).
  void Prepare(const std::vector<uint32_t>& codepoints);
  // The texture with every glyph asked for so far (uploads new ones).
  GLuint Texture();

  float Advance(uint32_t codepoint) const override;
  float Kerning(uint32_t left, uint32_t right) const override;
  float Ascent() const override { return ascent_; }
  float Descent() const override { return descent_; }
  float LineGap() const override { return lineGap_; }

 private:
  struct Font;
  struct Field;  // a glyph's distances, before it has a place in the atlas
  Field MakeField(uint32_t codepoint) const;
  Glyph Store(uint32_t codepoint, const Field& field);
  bool Place(int width, int height, int& x, int& y);

  std::unique_ptr<Font> font_;
  float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::vector<uint8_t> pixels_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int dirtyFrom_ = 0, dirtyTo_ = 0;  // rows to upload, [from, to)
  GLuint texture_ = 0;
};

// A visible glyph of a laid-out text: its quad in the text's own space, y
// up, and where it lies in the atlas.
struct GlyphQuad {
  eng::Vec2 min{0}, max{0};
  eng::Vec2 uvMin{0}, uvMax{0};
};

// Lays the text out (see LayOutText) and gives the quads of its visible
// glyphs, baked first, so the atlas's Texture() holds them all.
std::vector<GlyphQuad> GlyphQuads(std::string_view text, FontAtlas& font, float fontSize, const eng::UiRect& rect,
                                  eng::TextAlignment alignment);

}  // namespace gles
