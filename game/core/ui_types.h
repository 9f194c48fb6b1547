#pragma once
// The engine's UI widgets, named without pulling their headers into every
// game header; the .cpp files include what they use.
namespace eng {
class RectTransform;
class Image;
class Text;
class Button;
class CanvasGroup;
class ScrollRect;
class Canvas;
}  // namespace eng
