#pragma once
#include <cstddef>

namespace eng {

// Runs the value tweens once per frame, after the sequences.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  void Update(double scaledNow, double unscaledNow);
  void KillAll();
  size_t ActiveCount() const;
};

}  // namespace eng
