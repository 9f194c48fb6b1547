#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace gles {

// What layout needs of a font, in ems (a font size of 1).
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(uint32_t codepoint) const = 0;
  virtual float Kerning(uint32_t left, uint32_t right) const = 0;
  virtual float Ascent() const = 0;   // above the baseline, positive
  virtual float Descent() const = 0;  // below the baseline, negative
  virtual float LineGap() const = 0;
};

struct PlacedGlyph {
  uint32_t codepoint;
  eng::Vec2 pen;  // the glyph's origin on its baseline, in the rect's space
};

// The codepoints of UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

// Lays a text out in its rect as a UI text does: lines break at '\n' and,
// between words, where a line would leave the rect's width; the block of
// lines is aligned in the rect; text may run out of the rect's height.
std::vector<PlacedGlyph> LayOutText(std::string_view text, const FontMetrics& font, float fontSize,
                                    const eng::UiRect& rect, eng::TextAlignment alignment);

}  // namespace gles
