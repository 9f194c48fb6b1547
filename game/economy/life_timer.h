#pragma once

namespace cv {

// Lives and their regeneration timer (state for the whole run). Declared
// with what the level map uses; its own rules complete it.
class LifeTimer {
 public:
  // "CurrentLifeCount", the remote maximum when absent.
  static int CurrentLifeCount();
};

}  // namespace cv
