#pragma once
// The whole value-tween library, for code that uses several kinds.
#include "engine/tween/easing.h"
#include "engine/tween/rotation_tweens.h"
#include "engine/tween/sequence.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/tween/value_tweens.h"
