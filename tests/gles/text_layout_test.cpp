#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gles/text_layout.h"

namespace gles {
namespace {

// Every character half an em wide, no kerning; lines 1.2 em apart.
class FixedWidthFont final : public FontMetrics {
 public:
  float Advance(uint32_t) const override { return 0.5f; }
  float Kerning(uint32_t, uint32_t) const override { return 0; }
  float Ascent() const override { return 0.8f; }
  float Descent() const override { return -0.2f; }
  float LineGap() const override { return 0.2f; }
};

// Gathers, in glyph order, the characters whose pen lies within 0.001 of the baseline. A line
// placed at another height gives an empty string, so one comparison checks both text and position.
// The cast to char holds for ASCII text only.
std::string Line(const std::vector<PlacedGlyph>& glyphs, float baseline) {
  std::string out;
  for (const PlacedGlyph& g : glyphs)
    if (std::abs(g.pen.y - baseline) < 1e-3f) out.push_back(static_cast<char>(g.codepoint));
  return out;
}

struct AlignmentCase {
  eng::TextAlignment alignment;
  float firstX;    // where "abcd" (4 x 5 units at size 10) starts in a 100 x 50 rect at (0, 0)
  float baseline;  // its baseline
};

class Alignment : public testing::TestWithParam<AlignmentCase> {};

TEST_P(Alignment, PlacesTheLineInTheRect) {
  const FixedWidthFont font;
  const std::vector<PlacedGlyph> glyphs = LayOutText("abcd", font, 10, {0, 0, 100, 50}, GetParam().alignment);
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(glyphs[0].pen.x, GetParam().firstX);
  // The fourth glyph starts three advances of 5 units after the first.
  EXPECT_FLOAT_EQ(glyphs[3].pen.x, GetParam().firstX + 15);
  EXPECT_FLOAT_EQ(glyphs[0].pen.y, GetParam().baseline);
}

// A line is 10 units tall (ascent 8, descent 2) and 20 wide.
INSTANTIATE_TEST_SUITE_P(
    Text, Alignment,
    testing::Values(AlignmentCase{eng::TextAlignment::UpperLeft, 0, 42},
                    AlignmentCase{eng::TextAlignment::MiddleCenter, 40, 22},
                    AlignmentCase{eng::TextAlignment::LowerRight, 80, 2},
                    AlignmentCase{eng::TextAlignment::MiddleRight, 80, 22},
                    AlignmentCase{eng::TextAlignment::UpperCenter, 40, 42}));

TEST(LayOutText, BreaksBetweenWordsThatLeaveTheRect) {
  const FixedWidthFont font;
  // 5 units a character: 8 fit in the 40-unit rect.
  const auto glyphs = LayOutText("one two three", font, 10, {0, 0, 40, 100}, eng::TextAlignment::UpperLeft);
  // "one two" takes 35 units and a third word would make it 65, so the line breaks there.
  // Baselines are 100 - 8 = 92 and 92 - 12 = 80; neither line keeps the space at the break.
  EXPECT_EQ(Line(glyphs, 92), "one two");
  EXPECT_EQ(Line(glyphs, 80), "three");
}

TEST(LayOutText, KeepsAWordTooLongForTheRectOnItsOwnLine) {
  const FixedWidthFont font;
  const auto glyphs = LayOutText("a wonderful day", font, 10, {0, 0, 30, 100}, eng::TextAlignment::UpperLeft);
  EXPECT_EQ(Line(glyphs, 92), "a");
  // Nine characters take 45 units, more than the 30 of the rect, yet the word is not split.
  EXPECT_EQ(Line(glyphs, 80), "wonderful");
  EXPECT_EQ(Line(glyphs, 68), "day");
}

TEST(LayOutText, StartsANewLineAtANewlineAndCentresTheBlock) {
  const FixedWidthFont font;
  const auto glyphs = LayOutText("ab\ncd", font, 10, {0, 0, 100, 50}, eng::TextAlignment::MiddleCenter);
  // Two lines: 10 + 12 units tall, centred in 50.
  EXPECT_EQ(Line(glyphs, 28), "ab");
  // The block's top is at 25 + 11 = 36, so the baselines are 36 - 8 = 28 and 28 - 12 = 16.
  EXPECT_EQ(Line(glyphs, 16), "cd");
}

TEST(LayOutText, ARectWithNoWidthDoesNotWrap) {
  const FixedWidthFont font;
  const auto glyphs = LayOutText("0 / 8", font, 10, {}, eng::TextAlignment::MiddleCenter);
  ASSERT_EQ(glyphs.size(), 5u);
  // Five characters take 25 units, centred on x = 0.
  EXPECT_FLOAT_EQ(glyphs[0].pen.x, -12.5f);
  EXPECT_FLOAT_EQ(glyphs[0].pen.y, glyphs[4].pen.y);
}

TEST(DecodeUtf8, ReadsMultiByteCharactersAndReplacesBrokenOnes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\x81"), (std::vector<uint32_t>{'a', 0xE9, 0x20AC, 0x1F381}));
  EXPECT_EQ(DecodeUtf8("\xC3"), (std::vector<uint32_t>{0xFFFD}));
  // 0x28 cannot continue the sequence 0xE2 opens, so it is read again as '('; the stray 0xA1 gets
  // a replacement of its own.
  EXPECT_EQ(DecodeUtf8("\xE2\x28\xA1z"), (std::vector<uint32_t>{0xFFFD, '(', 0xFFFD, 'z'}));
}

}  // namespace
}  // namespace gles
