#pragma once
#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/sequence/co.h"

namespace eng {

class Collider;
class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls the hooks in the
// frame order documented at the top of engine/app/engine.h; a component
// never calls its own hooks.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Timed sequences owned by this component: they stop when it is destroyed
  // or its object is deactivated. The sequence runs at once up to its first
  // wait. Starting one on an inactive object logs a warning and does nothing.
  RoutineId StartCoroutine(Co sequence);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Delayed calls by name. They survive deactivation (as the scheduling
  // component expects) and end with the component.
  void Invoke(const std::string& name, double delaySeconds, std::function<void()> call);
  void InvokeRepeating(const std::string& name, double delaySeconds, double repeatSeconds,
                       std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Lifecycle;
  friend class StageList;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool pendingDestroy_ = false;
  bool listedForStart_ = false;   // in the list the Start stage walks
  bool listedForUpdate_ = false;  // in the list the Update and LateUpdate stages walk
  uint64_t creationOrder_ = 0;
};

// Schedules `method` of this component by its own name: ENG_INVOKE(SafetySpawn, 0.5).
#define ENG_INVOKE(method, delay) Invoke(#method, (delay), [this] { method(); })

}  // namespace eng

#include "engine/scene/game_object.h"

namespace eng {
inline bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject_->ActiveInHierarchy(); }

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace eng
