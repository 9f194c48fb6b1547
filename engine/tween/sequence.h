#pragma once
#include <functional>
#include <memory>

#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace eng {

namespace detail {
class SequenceCore;
}

// A timeline of tweens and calls run as one tween. Each tween waits for its
// place, captures its start values when it gets there and keeps its own
// ease, delay and callbacks. Where several places pass in one frame they
// are played in timeline order, so a tween appended after another starts
// from the other's end value. Set a tween up before adding it: its delay and
// duration decide where the next one goes. Build the whole timeline in the
// frame the sequence is made.
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::SequenceCore> core);

  // At the end of the timeline so far.
  Sequence& Append(const Tween& tween);
  // At the same place as the tween added last.
  Sequence& Join(const Tween& tween);
  // At `at` seconds from the sequence's start.
  Sequence& Insert(double at, const Tween& tween);
  // Lengthens the timeline: what is appended next starts later.
  Sequence& AppendInterval(double seconds);
  // Calls once when the timeline reaches its end so far.
  Sequence& AppendCallback(std::function<void()> call);

 private:
  std::shared_ptr<detail::SequenceCore> Timeline() const;
  void Place(double at, const Tween& tween);
};

namespace tween {
Sequence NewSequence();
}

}  // namespace eng
