/*
 * Steps one tween through waiting, playing and ended, and makes its end happen once, whichever way
 * it comes.
 */
#include "engine/tween/tween_core.h"

#include "engine/scene/object.h"

namespace eng::detail {

void TweenCore::SetTarget(const void* key, const Object* owner) {
  targetKey_ = key;
  // No owner means no token, and such a tween never counts its target as gone.
  targetAlive_ = owner ? owner->AliveToken() : nullptr;
}

bool TweenCore::TargetGone() const { return targetAlive_ && !*targetAlive_; }

void TweenCore::Step(double elapsed) {
  if (state_ == State::Ended) return;
  if (TargetGone()) {
    EndEarly();
    return;
  }
  const double t = elapsed - delay;
  if (t + kTweenTimeEpsilon < 0) return;
  if (state_ == State::Waiting) {
    state_ = State::Playing;
    Begin();
  }
  // A zero-length tween is at its end on its first step, so PropertyTween::Play never divides by a
  // zero duration.
  const bool atEnd = t + kTweenTimeEpsilon >= Length();
  if (atEnd) {
    PlayToEnd();
  } else {
    Play(t);
  }
  // Callbacks run above (a sequence's) may have killed this tween.
  if (state_ != State::Playing) return;
  if (onUpdate) onUpdate();
  if (state_ == State::Playing && atEnd) Finish();
}

void TweenCore::Kill(bool complete) {
  if (state_ == State::Ended) return;
  if (!complete || TargetGone()) {
    EndEarly();
    return;
  }
  if (state_ == State::Waiting) {
    state_ = State::Playing;
    // Even a tween completed during its delay captures its start first, which for a sequence also
    // sorts the entries PlayToEnd runs.
    Begin();
  }
  PlayToEnd();
  if (state_ == State::Playing) Finish();
}

void TweenCore::EndEarly() {
  state_ = State::Ended;
  OnEndedEarly();
}

void TweenCore::Finish() {
  state_ = State::Ended;
  // Taken out first: the callback may make new tweens or drop this one.
  std::function<void()> done;
  done.swap(onComplete);
  if (done) done();
}

}  // namespace eng::detail
