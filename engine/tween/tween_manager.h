#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

namespace detail {
class TweenCore;
}

// Runs the value tweens once per frame, after the sequences, in the order
// they were made. Tweens made while the stage runs (in a callback) take
// their first step at the next frame's stage, so nothing steps twice or
// half-way in one stage.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(double scaledNow, double unscaledNow);
  // Ends every tween at once, without callbacks.
  void KillAll();
  size_t ActiveCount() const;

  // A new tween, stamped with the clock (detail::Launch).
  void Add(std::shared_ptr<detail::TweenCore> tween);
  // The tweens running now under that target key; returns how many ended.
  int KillTweensOf(const void* target, bool complete);

 private:
  void DropEnded();

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  bool updating_ = false;
};

}  // namespace eng
