#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI widgets. A widget's scale and rotation live on its Transform
// (engine/tween/transform_tweens.h, rotation_tweens.h). They end silently if
// the widget goes.
namespace tween {

// The alpha of an image's or a text's colour.
Tween Fade(Graphic* target, float alpha, double duration);
Tween Fade(CanvasGroup* target, float alpha, double duration);
Tween FillAmount(Image* target, float to, double duration);

// The anchored position, whole or one axis.
Tween AnchorPos(RectTransform* target, Vec2 to, double duration);
Tween AnchorPosX(RectTransform* target, float to, double duration);
Tween AnchorPosY(RectTransform* target, float to, double duration);

}  // namespace tween
}  // namespace eng
