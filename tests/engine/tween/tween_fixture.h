#pragma once
#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/scene/game_object.h"

namespace eng::test {

inline constexpr double kFrame = 1.0 / 60;

// An engine whose first frame has run, so the clock reads 0 and every later
// frame adds exactly 1/60 s: a tween made now and lasting n/60 s ends on
// the n-th frame run.
class TweenTest : public testing::Test {
 protected:
  TweenTest() { engine.Frame(kFrame); }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  static Transform* NewTransform(Vec3 localPosition = Vec3(0), Transform* parent = nullptr) {
    Transform* transform = NewGameObject("Tweened", parent)->transform();
    transform->SetLocalPosition(localPosition);
    return transform;
  }

  Engine engine;
};

}  // namespace eng::test
