/*
 * Gives a component type one registered instance per engine, keyed by typeid(T). An instance
 * registers itself in Awake, or earlier if Instance() finds it in the scene first. The engine
 * callbacks are final and forward to the On...Event hooks, so a subclass extends the hooks and
 * cannot bypass the registration in Awake.
 */
#pragma once
#include <string>
#include <typeindex>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace eng {

struct SingletonSettings {
  static inline bool IsSingletonLogsEnabled = false;
};

// A scene component of which one instance is used; later copies remove
// themselves, so a manager kept across reloads is not doubled by the new
// scene's copy.
template <class T>
class Singleton : public Component {
 public:
  // Tries the registry first and searches the scene only on a miss, registering what it finds so
  // that later calls skip the search. It never creates an instance, so callers must handle null,
  // during quitting or otherwise.
  static T* Instance() {
    Engine& engine = Engine::Current();
    if (Component* registered = engine.RegisteredInstance(typeid(T))) return static_cast<T*>(registered);
    if (T* found = FindObjectOfType<T>(true)) {
      engine.RegisterInstance(typeid(T), found);
      if (SingletonSettings::IsSingletonLogsEnabled)
        Log::Info("[Singleton] Found instance of '" + TypeName() + "': " + found->gameObject()->name);
      return found;
    }
    if (IsQuitting()) {
      Log::Warning("[Singleton] IsQuitting Instance '" + TypeName() + "' is null, returning.");
      return nullptr;
    }
    return nullptr;
  }

  // Asks the registry alone, without a scene search, so it can be true while an instance that has
  // not yet registered is in the scene.
  static bool IsInstanceNull() { return Engine::Current().RegisteredInstance(typeid(T)) == nullptr; }

  // Scene-set: the object leaves its parent and survives scene reloads.
  bool DontDestroyLoad = false;
  // Set in Awake on a copy that lost to an already registered instance.
  bool m_IsDestroyed = false;

  static std::string TypeName() { return ShortTypeName(typeid(T)); }

  // The first instance to get here registers. An instance that Instance() registered earlier finds
  // itself in the registry and passes both branches untouched; a different one marks itself and
  // destroys its whole game object, not just this component.
  void Awake() final {
    Engine& engine = Engine::Current();
    Component* registered = engine.RegisteredInstance(typeid(T));
    if (!registered) {
      engine.RegisterInstance(typeid(T), this);
    } else if (registered != this) {
      m_IsDestroyed = true;
      Destroy(gameObject());
    }
    if (DontDestroyLoad) {
      transform()->SetParent(nullptr);
      DontDestroyOnLoad(gameObject());
    }
    // Runs for a duplicate as well, with m_IsDestroyed already set by then.
    OnAwakeEvent();
  }
  void Start() final { OnStartEvent(); }
  void OnEnable() final { OnEnableEvent(); }
  void OnDisable() final { OnDisableEvent(); }
  void OnApplicationFocus(bool hasFocus) final { OnApplicationFocusEvent(hasFocus); }
  void OnApplicationPause(bool paused) final { OnApplicationPauseEvent(paused); }
  void OnDestroy() final { OnDestroyEvent(); }
  void OnApplicationQuit() final { OnApplicationQuitEvent(); }

 protected:
  static bool IsQuitting() { return Engine::Current().IsQuitting(); }

  virtual void OnAwakeEvent() {}
  virtual void OnStartEvent() {}
  virtual void OnEnableEvent() {}
  virtual void OnDisableEvent() {}
  virtual void OnApplicationFocusEvent(bool /*hasFocus*/) {}
  virtual void OnApplicationPauseEvent(bool /*paused*/) {}
  virtual void OnDestroyEvent() {}
  virtual void OnApplicationQuitEvent() {}
};

}  // namespace eng
