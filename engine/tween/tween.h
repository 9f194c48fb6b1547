#pragma once
#include <memory>

#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class Object;
class Transform;

namespace detail {
class PropertyTween;
}

// A handle on one running value tween (made by the functions of
// engine/tween/*_tweens.h). Setters chain:
//   tween::Move(t, to, 0.25).SetEase(Ease::Linear).OnComplete([] { ... });
// A tween made before the tween stage of a frame takes its first step in
// that stage; one made during it (in a callback), in the next frame's. Its
// time runs from the moment it was made either way.
class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::PropertyTween> core);

  // The curve of the progress; tweens without one use kDefaultEase.
  Tween& SetEase(Ease ease);
};

namespace detail {
// Stamps a new tween with the running engine's clock and hands it to that
// engine's tween manager.
void Launch(const std::shared_ptr<TweenCore>& tween);
Tween LaunchTween(const std::shared_ptr<PropertyTween>& tween);
// Tied to its target first (the key KillTweensOf finds, the object whose
// destruction ends it).
Tween LaunchTween(const std::shared_ptr<PropertyTween>& tween, const void* targetKey, const Object* targetOwner);
// A transform's tween: keyed by the transform, ended with its object.
Tween LaunchTween(const std::shared_ptr<PropertyTween>& tween, Transform* target);
}  // namespace detail

namespace tween {
// Ends every running tween or sequence whose target this is (a transform,
// sprite or UI component, or what SetTarget named), as Tween::Kill does.
// Tweens inside a sequence go with their sequence. Returns how many ended.
int KillTweensOf(const Transform* target, bool complete = false);
int KillTweensOf(const Object* target, bool complete = false);
}  // namespace tween

}  // namespace eng
