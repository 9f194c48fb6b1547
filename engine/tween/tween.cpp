/*
 * Connects tweens to the running engine: launching stamps and registers them, and killing by
 * target is passed to its tween manager. The LaunchTween overloads chain from transform to key and
 * owner to plain launch. The target is set before the manager receives the tween.
 */
#include "engine/tween/tween.h"

#include "engine/app/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/tween_manager.h"

namespace eng {

Tween::Tween(std::weak_ptr<detail::PropertyTween> core) : TweenHandle(std::move(core)) {}

Tween& Tween::SetEase(Ease ease) {
  // The cast relies on the constructor taking only a PropertyTween. Play looks the curve up each
  // time, so a change mid-run shows from the next step.
  if (auto core = core_.lock()) static_cast<detail::PropertyTween&>(*core).ease = ease;
  return *this;
}

namespace detail {

void Launch(const std::shared_ptr<TweenCore>& tween) {
  Engine& engine = Engine::Current();
  // Both clocks are stamped because unscaledTime can still be set after the launch.
  tween->madeScaled = engine.Clock().time;
  tween->madeUnscaled = engine.Clock().unscaledTime;
  engine.Tweens().Add(tween);
}

Tween LaunchTween(const std::shared_ptr<PropertyTween>& tween) {
  Launch(tween);
  return Tween(tween);
}

Tween LaunchTween(const std::shared_ptr<PropertyTween>& tween, const void* targetKey, const Object* targetOwner) {
  tween->SetTarget(targetKey, targetOwner);
  return LaunchTween(tween);
}

Tween LaunchTween(const std::shared_ptr<PropertyTween>& tween, Transform* target) {
  return LaunchTween(tween, target, target->gameObject());
}

}  // namespace detail

namespace tween {
int KillTweensOf(const Transform* target, bool complete) {
  return Engine::Current().Tweens().KillTweensOf(target, complete);
}
int KillTweensOf(const Object* target, bool complete) {
  return Engine::Current().Tweens().KillTweensOf(target, complete);
}
}  // namespace tween

}  // namespace eng
