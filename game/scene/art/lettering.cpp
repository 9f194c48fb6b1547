/*
 * Turns words into a single Shape that a Painter can fill. A table holds each letter as polylines
 * on a grid 6 units tall, built on the first lookup and unchanged afterwards. LetteredWidth adds
 * up the letters' advances, and LetteredWord uses that total to place each letter along the arch
 * before joining all the strokes.
 */
#include "game/scene/art/lettering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace cv::art {
namespace {

using eng::Vec2;
using Line = std::vector<Vec2>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLetterHeight = 6;
constexpr float kGap = 1.0f;  // between letters, beyond their strokes

// Points along an elliptical arc, from a0 to a1 degrees (either direction).
Line Arc(Vec2 centre, Vec2 radii, float a0, float a1, Line before = {}, const Line& after = {}) {
  // One step per 15 degrees and at least four, both ends included: a full circle gets 24 steps and
  // 25 points.
  const int steps = std::max(4, static_cast<int>(std::abs(a1 - a0) / 15));
  for (int i = 0; i <= steps; ++i) {
    const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.0f;
    before.push_back(centre + radii * Vec2(std::cos(a), std::sin(a)));
  }
  // The leading and trailing points make stem and bowl one unbroken stroke. 'D' goes up the stem,
  // round the arc and back to (0, 0).
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

std::map<char, Letter> MakeLetters() {
  std::map<char, Letter> l;
  l['A'] = {4, {{{0, 0}, {2, 6}, {4, 0}}, {{0.7f, 2}, {3.3f, 2}}}};
  // The inner Arc yields the stem and upper bowl, which the outer one takes as its leading points
  // before adding the lower bowl.
  l['B'] = {4, {Arc({2.4f, 1.5f}, {1.6f, 1.5f}, 90, -90, Arc({2.2f, 4.5f}, {1.5f, 1.5f}, 90, -90, {{0, 0}, {0, 6}}),
                    {{0, 0}}),
                {{0, 3}, {2.3f, 3}}}};
  l['C'] = {4, {Arc({2.1f, 3}, {2.1f, 3}, 45, 315)}};
  l['D'] = {4, {Arc({1.4f, 3}, {2.6f, 3}, 90, -90, {{0, 0}, {0, 6}}, {{0, 0}})}};
  l['E'] = {3.6f, {{{3.6f, 6}, {0, 6}, {0, 0}, {3.6f, 0}}, {{0, 3}, {2.8f, 3}}}};
  l['F'] = {3.6f, {{{3.6f, 6}, {0, 6}, {0, 0}}, {{0, 3}, {2.8f, 3}}}};
  l['G'] = {4, {Arc({2, 3}, {2, 3}, 50, 340, {}, {{3.9f, 2.8f}, {2.3f, 2.8f}})}};
  l['H'] = {4, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}};
  l['I'] = {0, {{{0, 0}, {0, 6}}}};
  l['J'] = {3.5f, {Arc({1.75f, 1.75f}, {1.75f, 1.75f}, 0, -180, {{3.5f, 6}})}};
  l['K'] = {4, {{{0, 0}, {0, 6}}, {{4, 6}, {0, 2.3f}}, {{1.4f, 3.5f}, {4, 0}}}};
  l['L'] = {3.5f, {{{0, 6}, {0, 0}, {3.5f, 0}}}};
  l['M'] = {5, {{{0, 0}, {0, 6}, {2.5f, 2}, {5, 6}, {5, 0}}}};
  l['N'] = {4, {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}}};
  l['O'] = {4.4f, {Arc({2.2f, 3}, {2.2f, 3}, 0, 360)}};
  l['P'] = {4, {Arc({2.4f, 4.4f}, {1.6f, 1.6f}, 90, -90, {{0, 0}, {0, 6}}, {{0, 2.8f}})}};
  l['Q'] = {4.4f, {Arc({2.2f, 3}, {2.2f, 3}, 0, 360), {{2.8f, 1.2f}, {4.4f, -0.4f}}}};
  l['R'] = {4, {Arc({2.4f, 4.4f}, {1.6f, 1.6f}, 90, -90, {{0, 0}, {0, 6}}, {{0, 2.8f}}), {{2.2f, 2.8f}, {4, 0}}}};
  // The upper arc ends at (2, 2.9) and the lower one starts at (2, 3.1) turning the other way, so
  // the bend reverses in the middle.
  l['S'] = {4, {Arc({2, 1.55f}, {2, 1.55f}, 90, -200, Arc({2, 4.45f}, {1.85f, 1.55f}, 20, 270))}};
  l['T'] = {4, {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}};
  l['U'] = {4, {Arc({2, 2}, {2, 2}, 180, 360, {{0, 6}}, {{4, 6}})}};
  l['V'] = {4, {{{0, 6}, {2, 0}, {4, 6}}}};
  l['W'] = {5.4f, {{{0, 6}, {1.3f, 0}, {2.7f, 4.4f}, {4.1f, 0}, {5.4f, 6}}}};
  l['X'] = {4, {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}}};
  l['Y'] = {4, {{{0, 6}, {2, 3}, {4, 6}}, {{2, 3}, {2, 0}}}};
  l['Z'] = {4, {{{0, 6}, {4, 6}, {0, 0}, {4, 0}}}};
  // The dot is a polyline of one point, so Stroke has to accept a path that short.
  l['!'] = {0, {{{0, 6}, {0, 2}}, {{0, 0}}}};
  return l;
}

// A letter's width runs between stroke centre lines, so the weight is added once for the half
// stroke on either side. 'A' at weight 1 advances 4 + 1 + 1 = 6 units.
float Advance(const Letter& letter, float weight) { return letter.width + weight + kGap; }

}  // namespace

const Letter& LetterFor(char c) {
  static const std::map<char, Letter> letters = MakeLetters();
  // Unknown characters, spaces among them, draw nothing but still advance by 2 units plus weight
  // and gap.
  static const Letter none{2, {}};
  const auto found = letters.find(c);
  return found == letters.end() ? none : found->second;
}

float LetteredWidth(std::string_view word, float height, float weight) {
  float units = 0;
  for (char c : word) units += Advance(LetterFor(c), weight);
  // No gap follows the last letter. "HI" at weight 1 is 6 + 2 - 1 = 7 units, or 70 pixels at
  // height 60.
  if (!word.empty()) units -= kGap;
  return units * height / kLetterHeight;
}

Shape LetteredWord(std::string_view word, Vec2 origin, float height, float weight, float arch) {
  const float unit = height / kLetterHeight;
  const float total = LetteredWidth(word, height, weight);
  // Starts as a shape far away from everywhere, so an empty word fills nothing.
  Shape shape = [](Vec2) { return 1e9f; };
  // Half a stroke in, so the first stroke's left edge, not its centre line, meets the origin.
  float x = weight / 2;
  for (char c : word) {
    const Letter& letter = LetterFor(c);
    const float middle = (x + letter.width / 2) * unit / std::max(total, 1.0f);
    // A parabola over the word: 0 at its ends, 0.75 of the arch a quarter of the way in, all of it
    // at the middle. Each letter is lifted whole, without tilting.
    const float rise = arch * (1 - (2 * middle - 1) * (2 * middle - 1));
    for (const Line& line : letter.strokes) {
      Line placed;
      for (Vec2 p : line) placed.push_back(origin + Vec2(x + p.x, p.y) * unit + Vec2(0, rise));
      shape = Union(std::move(shape), Stroke(std::move(placed), weight * unit / 2));
    }
    x += Advance(letter, weight);
  }
  return shape;
}

}  // namespace cv::art
