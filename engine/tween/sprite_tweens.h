#pragma once
#include "engine/render/color.h"
#include "engine/tween/tween.h"

namespace eng {

class SpriteRenderer;

// Tweens of a sprite's colour. They end silently if the sprite goes.
namespace tween {
// The colour's alpha only.
Tween Fade(SpriteRenderer* target, float alpha, double duration);
// All four channels.
Tween Tint(SpriteRenderer* target, Color to, double duration);
}  // namespace tween

}  // namespace eng
