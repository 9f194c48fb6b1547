#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace eng {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A line of text on a canvas. Labels sit on buttons without taking their
// taps, so a text is not a raycast target unless asked.
class Text : public Graphic {
 public:
  Text() {
    color = Color::Black;
    raycastTarget = false;
  }

  std::string text;
  float fontSize = 36;
  TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace eng
