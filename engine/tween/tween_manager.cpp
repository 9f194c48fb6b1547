#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/tween/tween_core.h"

namespace eng {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update(double scaledNow, double unscaledNow) {
  updating_ = true;
  // By index: callbacks may add tweens (and so move the vector) while it runs.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    detail::TweenCore& tween = *tweens_[i];
    if (tween.inSequence) continue;
    tween.Step(tween.unscaledTime ? unscaledNow - tween.madeUnscaled : scaledNow - tween.madeScaled);
  }
  updating_ = false;
  DropEnded();
}

void TweenManager::DropEnded() {
  // A tween taken into a sequence is stepped, and kept, by its sequence.
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive() || tween->inSequence; });
}

void TweenManager::KillAll() {
  for (const auto& tween : tweens_) tween->Kill(false);
  if (!updating_) tweens_.clear();
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                           [](const auto& tween) { return tween->IsActive() && !tween->inSequence; }));
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Only the tweens there now: a completion callback may add new ones.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    detail::TweenCore& tween = *tweens_[i];
    if (tween.inSequence || !tween.IsActive() || tween.TargetKey() != target) continue;
    tween.Kill(complete);
    ++killed;
  }
  return killed;
}

}  // namespace eng
