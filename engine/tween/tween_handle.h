#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/tween_core.h"

namespace eng {

// What the Tween and Sequence handles share. A handle only watches its
// tween: once the tween has ended (or the engine that ran it is gone) every
// call on it does nothing and IsActive() is false, so a stale handle kept in
// a field is harmless.
template <class Self>
class TweenHandle {
 public:
  // Seconds from when the tween was made to when it starts (and captures
  // its start values).
  Self& SetDelay(double seconds) {
    if (auto core = core_.lock()) core->delay = seconds > 0 ? seconds : 0;
    return self();
  }
  // Runs on unscaled time, on through a time scale of 0.
  Self& SetUnscaledTime(bool unscaled = true) {
    if (auto core = core_.lock()) core->unscaledTime = unscaled;
    return self();
  }
  // Once, after the end value is written; never after Kill().
  Self& OnComplete(std::function<void()> call) {
    if (auto core = core_.lock()) core->onComplete = std::move(call);
    return self();
  }
  // After every step that wrote a value, the last one included.
  Self& OnUpdate(std::function<void()> call) {
    if (auto core = core_.lock()) core->onUpdate = std::move(call);
    return self();
  }
  // Ties the tween to a scene object: it ends silently when that object is
  // destroyed, and KillTweensOf(target) finds it. The tweens of transforms,
  // sprites and UI are tied to their target already.
  Self& SetTarget(const Object* target) {
    if (auto core = core_.lock()) core->SetTarget(target, target);
    return self();
  }

  // Ends the tween where it is, without OnComplete; with complete, jumps to
  // the end value and calls OnComplete first.
  void Kill(bool complete = false) {
    if (auto core = core_.lock()) core->Kill(complete);
  }
  bool IsActive() const {
    auto core = core_.lock();
    return core && core->IsActive();
  }
  // Past its delay and not yet ended.
  bool IsPlaying() const {
    auto core = core_.lock();
    return core && core->IsPlaying();
  }

  // For the engine's own use (sequences).
  std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

 protected:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  std::weak_ptr<detail::TweenCore> core_;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace eng
