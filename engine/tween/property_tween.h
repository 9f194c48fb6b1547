#pragma once
#include <functional>
#include <utility>

#include "engine/render/color.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_core.h"

namespace eng::detail {

// A tween of one value over a fixed duration, shaped by an easing curve.
class PropertyTween : public TweenCore {
 public:
  Ease ease = kDefaultEase;

 protected:
  explicit PropertyTween(double duration) : duration_(duration > 0 ? duration : 0) {}
  // eased is the curve's value at the progress; back curves overshoot [0, 1].
  virtual void Apply(float eased) = 0;
  virtual void ApplyEnd() = 0;

 private:
  void Play(double t) final { Apply(Evaluate(ease, static_cast<float>(t / duration_))); }
  void PlayToEnd() final { ApplyEnd(); }
  double Length() const final { return duration_; }

  double duration_;
};

template <class V>
V Mix(const V& from, const V& to, float eased) {
  return from + (to - from) * eased;
}
// Unclamped, unlike Lerp(Color), so a back curve may overshoot.
inline Color Mix(const Color& from, const Color& to, float eased) {
  return {Mix(from.r, to.r, eased), Mix(from.g, to.g, eased), Mix(from.b, to.b, eased), Mix(from.a, to.a, eased)};
}

// Reads the start through get on its first step and writes each frame's
// value through set; the last write is exactly `to`.
template <class V>
class ValueTween : public PropertyTween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(V)>;
  ValueTween(Getter get, Setter set, V to, double duration)
      : PropertyTween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  void Begin() override { from_ = get_(); }
  void Apply(float eased) override { set_(Mix(from_, to_, eased)); }
  void ApplyEnd() override { set_(to_); }

  Getter get_;
  Setter set_;
  V from_{};
  V to_;
};

}  // namespace eng::detail
