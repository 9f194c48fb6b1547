#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/process.h"
#include "engine/app/stage_list.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/object.h"

namespace eng {

class Component;
class GameObject;
class Input;
class PhysicsWorld;
class PrefBackend;
class Prefs;
class Random;
class Scene;
class Scheduler;
class TimerRegistry;
class Transform;
class TweenManager;
class UiSystem;

struct EngineConfig {
  std::unique_ptr<PrefBackend> prefs;  // a memory store when empty
  std::unique_ptr<WallClock> clock;    // the system clock when empty
  ScreenInfo screen;
  std::filesystem::path dataDir;
};

// One run of the application: the scenes, the frame loop and the services.
//
// Frame order (Frame()):
//   1. sample input, then deliver the pointer to the UI
//   2. build a scene whose load was requested; awake and enable its objects
//   3. Start of every component not yet started
//   4. Update, then the countdowns of the timer registry (unscaled time)
//   5. due sequences and delayed calls (by due time, then start order)
//   6. tweens
//   7. LateUpdate
//   8. trigger enter and exit
//   9. end-of-frame destruction, then the unloading of a scene to reload
//  10. preference flush (when anything changed)
// Objects made during a frame are awoken and enabled at once (after their
// template has been filled in) and start at the next Start stage.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // Scenes are registered by index; a builder makes the scene's objects.
  using SceneBuilder = std::function<void()>;
  void RegisterScene(int index, std::string name, SceneBuilder builder);
  // Unloads the active scene at the end of this frame and builds the one at
  // `index` at the start of the next.
  void LoadScene(int index);
  // Builds a scene at once, outside a frame (the first scene of a run).
  void LoadSceneNow(int index);
  int ActiveSceneIndex() const;
  Scene& ActiveScene();
  Scene& PersistentScene();

  void Frame(double deltaSeconds);

  // Application events, delivered to every component at once.
  void SetApplicationFocus(bool hasFocus);
  void SetApplicationPause(bool paused);
  // Delivers OnApplicationQuit, flushes preferences and destroys the scenes.
  void Quit();
  bool IsQuitting() const { return quitting_; }
  bool HasFocus() const { return hasFocus_; }

  // Services.
  FrameClock& Clock() { return clock_; }
  WallClock& Wall() { return *wall_; }
  Input& GetInput() { return *input_; }
  Prefs& GetPrefs() { return *prefs_; }
  Random& GetRandom() { return *random_; }
  Process& GetProcess() { return process_; }
  Scheduler& GetScheduler() { return *scheduler_; }
  TimerRegistry& Timers() { return *timers_; }
  TweenManager& Tweens() { return *tweens_; }
  PhysicsWorld& Physics() { return *physics_; }
  UiSystem& Ui() { return *ui_; }
  ScreenInfo& Screen() { return screen_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }
  int targetFrameRate = -1;

  // Single-instance registry used by Singleton<T>.
  Component* RegisteredInstance(std::type_index type);
  void RegisterInstance(std::type_index type, Component* component);

  // Every live component in creation order (search and update order).
  template <class F>
  void ForEachComponent(F&& visit) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
      if (Component* c = components_[i].get()) visit(c);
  }

  // Called by the scene model.
  void OnComponentAdded(Component* component);
  void OnComponentEnabled(Component* component);
  void OnActivationChanged(GameObject* object, bool nowActive);
  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  void BeginDeferredAwake();
  void EndDeferredAwake();
  bool AwakeDeferred() const { return deferDepth_ > 0; }

 private:
  void AwakeAndEnable(Component* component);
  void ListForStages(Component* component);
  void RunStarts();
  void RunUpdates(void (Component::*hook)());
  void DestroyPending();
  void DestroyNow(GameObject* root);
  void DestroyComponentNow(Component* component);
  void UnloadActiveScene();
  void BuildScene(int index);
  void Broadcast(const std::function<void(Component*)>& call);

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };

  FrameClock clock_;
  ScreenInfo screen_;
  std::filesystem::path dataDir_;
  std::unique_ptr<WallClock> wall_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TimerRegistry> timers_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<UiSystem> ui_;
  Process process_;

  std::map<int, SceneEntry> sceneBuilders_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  int pendingLoad_ = -1;
  int sceneToBuild_ = -1;

  std::vector<Ref<Component>> components_;
  StageList startList_;          // awoken, not started
  StageList updateList_;         // started
  bool componentsDied_ = false;  // components_ holds handles of destroyed ones
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  std::map<std::type_index, Ref<Component>> instances_;
  uint64_t nextCreationOrder_ = 1;
  int deferDepth_ = 0;
  bool quitting_ = false;
  bool hasFocus_ = true;
  bool inFrame_ = false;
  Engine* previous_ = nullptr;
};

// Makes a copy of a template: the factory builds and fills in the object;
// its components are awoken and enabled only when the factory returns.
using Template = std::function<GameObject*(Transform* parent)>;
GameObject* Instantiate(const Template& factory, Transform* parent = nullptr);

template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace eng

#include "engine/scene/component.h"

namespace eng {
template <class T>
T* FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  Engine::Current().ForEachComponent([&](Component* c) {
    if (found || c->gameObject()->PendingDestroy()) return;
    if (!includeInactive && !c->gameObject()->ActiveInHierarchy()) return;
    if (auto* t = dynamic_cast<T*>(c)) found = t;
  });
  return found;
}
}  // namespace eng
