#pragma once
#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"
#include "engine/ui/ui_rect.h"

namespace eng {

// The root of a screen-space UI. Its area is the whole screen; layout is in
// canvas units, which the canvas scales to pixels so that the reference
// resolution's width fills the screen's width (matchWidthOrHeight 0), or its
// height the screen's height (1), or a logarithmic blend between: the scale
// is 2^lerp(log2(w / refW), log2(h / refH), match). The game is laid out for
// a portrait phone, so the width is matched: the design's horizontal
// positions hold on every screen and taller screens gain height.
//
// With `expandToFit`, a screen wider than the reference's shape (a desktop
// window made wider than any phone) scales by whichever side keeps the whole
// reference area in view, so layout meant for the top and bottom never
// meets in the middle; the extra room goes to the sides.
//
// A canvas below another canvas lays out as an ordinary rect; only its
// sortingOrder counts, for the graphics below it.
class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  bool expandToFit = false;
  int sortingOrder = 0;  // higher draws on top

  bool IsRoot() const;
  float ScaleFactor() const;
  // The canvas's own rect in canvas units, centred on its origin.
  UiRect Rect() const;
  // Canvas units to screen pixels: the canvas origin is the screen's centre.
  UiFrame ToScreen() const;
};

// The current engine's screen in pixels (the default screen outside an engine).
Vec2 ScreenSizeInPixels();

}  // namespace eng
