#pragma once
#include <cstdint>

namespace eng {

// The frame clock. Scaled time drives the game (waits, tweens); unscaled
// time runs on when the time scale is 0.
struct FrameClock {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  int64_t frameCount = 0;
};

// Read access for game code, from the current engine.
class Time {
 public:
  static double Seconds();
  static double Delta();
  static double UnscaledSeconds();
  static double UnscaledDelta();
  static double Scale();
  static void SetScale(double scale);
  static int64_t FrameCount();
  // The wall clock in local ticks (see wall_clock.h).
  static int64_t NowTicks();
};

}  // namespace eng
