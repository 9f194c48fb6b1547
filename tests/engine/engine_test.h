#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration

namespace eng::test {

// The headless frame step.
inline constexpr double kFrame = 1.0 / 60;

// An engine stepped at 60 frames a second. The first frame run is frame 0 at
// t = 0; frame n runs at t = n / 60.
class EngineTest : public ::testing::Test {
 protected:
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }

  // Hook and event lines written by test components. Declared before the
  // engine, whose teardown still writes here.
  std::vector<std::string> log;
  Engine engine;
};

}  // namespace eng::test
