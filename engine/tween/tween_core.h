#pragma once
#include <functional>
#include <memory>

namespace eng {
class Object;
}

namespace eng::detail {

// Frame times are sums of 1/60 steps; a 0.25 s tween must end on frame 15,
// not slip a frame over the last bit of rounding (as the scheduler's waits).
inline constexpr double kTweenTimeEpsilon = 1e-9;

// The timeline and life of one tween or sequence: its delay, callbacks and
// target. It is stepped with the seconds since it was made (or since its
// place in a sequence); subclasses say what a moment of that time looks like.
//
// Life: waiting (made, or in its delay) -> playing (start values captured on
// the first step past the delay) -> ended (completed, killed, or its target
// destroyed). It ends on the first step at or past delay + length, after
// writing the exact end value, and then calls OnComplete once.
class TweenCore {
 public:
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  void Step(double elapsed);
  // Ends now: with complete, first the end value and OnComplete.
  void Kill(bool complete);

  bool IsActive() const { return state_ != State::Ended; }
  bool IsPlaying() const { return state_ == State::Playing; }
  bool HasBegun() const { return state_ != State::Waiting; }
  // Delay plus length: when, after it was made, it ends.
  double TotalLength() const { return delay + Length(); }

  // Ties the tween to a scene object (alive token) under a key that
  // KillTweensOf finds it by.
  void SetTarget(const void* key, const Object* owner);
  const void* TargetKey() const { return targetKey_; }

  double delay = 0;
  bool unscaledTime = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  // When it was made, by each clock; set when it joins the manager.
  double madeScaled = 0;
  double madeUnscaled = 0;
  // Stepped by a sequence rather than by the manager.
  bool inSequence = false;

 protected:
  TweenCore() = default;
  // Captures the start values.
  virtual void Begin() {}
  // t seconds after the delay, before the end.
  virtual void Play(double t) = 0;
  virtual void PlayToEnd() = 0;
  virtual double Length() const = 0;
  // Ended by a kill without completing, or by the loss of its target.
  virtual void OnEndedEarly() {}

 private:
  enum class State { Waiting, Playing, Ended };
  bool TargetGone() const;
  void EndEarly();
  void Finish();

  State state_ = State::Waiting;
  const void* targetKey_ = nullptr;
  std::shared_ptr<const bool> targetAlive_;
};

}  // namespace eng::detail
