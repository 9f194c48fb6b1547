#pragma once
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/scene/art/shape.h"

namespace cv::art {

// The game's own display lettering: capitals and '!' drawn as round-ended
// strokes, for words painted into images (praise, badges). Text on the UI
// comes from the font; these are pictures of words.
struct Letter {
  float width = 4;                             // in strokes' units; letters are 6 tall
  std::vector<std::vector<eng::Vec2>> strokes;  // polylines
};

// The letter for `c` (capitals, '!'); an empty one for anything else.
const Letter& LetterFor(char c);

// The word's strokes laid out from `origin` (its baseline's left end), each
// letter `height` pixels tall and the strokes `weight` units thick; letters
// rise and fall along a gentle arc of `arch` pixels at the middle.
Shape LetteredWord(std::string_view word, eng::Vec2 origin, float height, float weight, float arch);
// How wide the word is, at that height and weight.
float LetteredWidth(std::string_view word, float height, float weight);

}  // namespace cv::art
