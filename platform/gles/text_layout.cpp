/*
 * Turns UTF-8 text into glyph positions inside a rect. LayOutText decodes the bytes to codepoints,
 * cuts them into paragraphs at '\n', has BreakParagraph wrap each into lines, then walks the lines
 * from top to bottom placing one pen per codepoint. Wrapping and line widths are in ems, so the
 * rect's width is divided by the font size on the way in and the widths are multiplied by it when
 * lines are placed. The y axis points up, so each further line has a smaller baseline.
 */
#include "platform/gles/text_layout.h"

#include <algorithm>

namespace gles {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

struct Line {
  std::vector<uint32_t> codepoints;
  float width = 0;
};

// Kerning counts only for pairs wholly inside [from, to), so a line's last glyph is not kerned
// against the one that wrapped away.
float WidthOf(const std::vector<uint32_t>& codepoints, size_t from, size_t to, const FontMetrics& font) {
  float width = 0;
  for (size_t i = from; i < to; ++i) {
    width += font.Advance(codepoints[i]);
    if (i + 1 < to) width += font.Kerning(codepoints[i], codepoints[i + 1]);
  }
  return width;
}

// Breaks one paragraph (no '\n') into lines no wider than maxWidth, between
// words where it can; a single word wider than the rect keeps its own line.
void BreakParagraph(const std::vector<uint32_t>& text, const FontMetrics& font, float maxWidth, std::vector<Line>& out) {
  // With a width of 5 and every advance 1, "aaa bbb" overflows at index 5; the last space is at 3,
  // so "aaa" goes out and the next line starts at 4. An empty paragraph still yields one empty
  // line, which keeps blank lines their height.
  size_t start = 0;
  while (true) {
    size_t end = start, lastBreak = std::string_view::npos;
    while (end < text.size()) {
      if (text[end] == ' ') lastBreak = end;
      // A space never triggers the break, so spaces may overhang the edge, and `end > start`
      // guarantees that each line takes at least one codepoint.
      if (WidthOf(text, start, end + 1, font) > maxWidth && end > start && text[end] != ' ') break;
      ++end;
    }
    if (end < text.size()) {
      if (lastBreak != std::string_view::npos && lastBreak > start) {
        end = lastBreak;
      } else {
        // A word longer than the line keeps whole on a line of its own.
        while (end < text.size() && text[end] != ' ') ++end;
      }
    }
    Line line;
    line.codepoints.assign(text.begin() + static_cast<long>(start), text.begin() + static_cast<long>(end));
    while (!line.codepoints.empty() && line.codepoints.back() == ' ') line.codepoints.pop_back();
    // Measured after the trailing spaces are dropped, so they don't shift centred or right-aligned
    // lines.
    line.width = WidthOf(line.codepoints, 0, line.codepoints.size(), font);
    out.push_back(std::move(line));
    if (end >= text.size()) return;
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
    // Spaces alone at the end of a paragraph make no extra line.
    if (start >= text.size()) return;
  }
}

int Column(eng::TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(eng::TextAlignment a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // Catches stray continuation bytes and sequences cut off by the end of the text, before the
    // loop below reads past it.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. E2
    // 82 AC gives 0x2, then 0x82, then 0x20AC.
    uint32_t codepoint = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = valid && (next >> 6) == 0x2;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out.push_back(valid ? codepoint : kReplacement);
    // After a bad sequence only the lead byte is skipped, so a valid character right behind it is
    // still read.
    i += valid ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

std::vector<PlacedGlyph> LayOutText(std::string_view text, const FontMetrics& font, float fontSize,
                                    const eng::UiRect& rect, eng::TextAlignment alignment) {
  std::vector<PlacedGlyph> placed;
  if (fontSize <= 0) return placed;
  const std::vector<uint32_t> codepoints = DecodeUtf8(text);
  std::vector<Line> lines;
  std::vector<uint32_t> paragraph;
  // A rect of no width (a text placed at a point) does not wrap.
  const float maxWidth = rect.width > 0 ? rect.width / fontSize : 1e30f;
  // Runs one step past the end to close the last paragraph. Even empty text therefore gives one
  // line, and `lines.size() - 1` below cannot wrap around.
  for (size_t i = 0; i <= codepoints.size(); ++i) {
    if (i < codepoints.size() && codepoints[i] != '\n') {
      paragraph.push_back(codepoints[i]);
      continue;
    }
    BreakParagraph(paragraph, font, maxWidth, lines);
    paragraph.clear();
  }
  const float lineHeight = (font.Ascent() - font.Descent() + font.LineGap()) * fontSize;
  // The line gap counts only between lines. With ascent 0.8, descent -0.2, gap 0.1 and size 10,
  // two lines make 10 + 11 = 21.
  const float blockHeight =
      (font.Ascent() - font.Descent()) * fontSize + lineHeight * static_cast<float>(lines.size() - 1);
  const float top = Row(alignment) == 0   ? rect.y + rect.height
                    : Row(alignment) == 1 ? rect.y + (rect.height + blockHeight) / 2
                                          : rect.y + blockHeight;
  float baseline = top - font.Ascent() * fontSize;
  for (const Line& line : lines) {
    const float width = line.width * fontSize;
    float x = Column(alignment) == 0   ? rect.x
              : Column(alignment) == 1 ? rect.x + (rect.width - width) / 2
                                       : rect.x + rect.width - width;
    for (size_t i = 0; i < line.codepoints.size(); ++i) {
      placed.push_back({line.codepoints[i], {x, baseline}});
      x += font.Advance(line.codepoints[i]) * fontSize;
      if (i + 1 < line.codepoints.size()) x += font.Kerning(line.codepoints[i], line.codepoints[i + 1]) * fontSize;
    }
    baseline -= lineHeight;
  }
  return placed;
}

}  // namespace gles
