/*
 * Drives one run of the application from construction to teardown, one Frame() call at a time. New
 * components go through OnComponentAdded, are awoken at once or after a deferral, and land in a
 * start list and then an update list, which the stages walk. Destruction is mostly two-step: a
 * request marks its targets so that the stages pass over them, and DestroyPending frees them near
 * the end of the frame. Scene loads are likewise only noted, then carried out at fixed points of a
 * frame. The static accessors at the end work on the current engine, so one must exist before they
 * are used.
 */
#include "engine/app/engine.h"

#include <algorithm>

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/memory_pref_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/sequence/scheduler.h"
#include "engine/timer/timer_registry.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {
// Engines nest like a stack: each constructor saves the engine it finds here and its destructor
// puts that one back, so they must be destroyed in reverse order of construction.
Engine*& CurrentSlot() {
  static Engine* current = nullptr;
  return current;
}
}  // namespace

// The slot is set only in the body, so a service built in the initialiser list cannot reach this
// engine through Current(). Until a scene is built, the nameless placeholder makes
// ActiveSceneIndex() return -1.
Engine::Engine(EngineConfig config)
    : screen_(config.screen),
      dataDir_(std::move(config.dataDir)),
      wall_(config.clock ? std::move(config.clock) : std::make_unique<SystemWallClock>()),
      input_(std::make_unique<Input>()),
      prefs_(std::make_unique<Prefs>(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPrefBackend>())),
      random_(std::make_unique<Random>()),
      scheduler_(std::make_unique<Scheduler>()),
      timers_(std::make_unique<TimerRegistry>(clock_)),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<PhysicsWorld>()),
      ui_(std::make_unique<UiSystem>()),
      activeScene_(std::make_unique<Scene>(-1, "")),
      persistentScene_(std::make_unique<Scene>(-2, "DontDestroyOnLoad")),
      startList_(&Component::listedForStart_),
      updateList_(&Component::listedForUpdate_) {
  previous_ = CurrentSlot();
  CurrentSlot() = this;
}

Engine::~Engine() {
  // OnDisable and OnDestroy handlers run below and may use the static accessors, which must then
  // find this engine even if another was made current since.
  CurrentSlot() = this;
  quitting_ = true;
  UnloadActiveScene();
  for (GameObject* root : persistentScene_->RootObjects()) DestroyNow(root);
  persistentScene_->EraseDead();
  tweens_->KillAll();
  // Comes after the objects are gone, so that what their last handlers wrote is stored too.
  prefs_->Flush();
  CurrentSlot() = previous_;
}

Engine& Engine::Current() {
  ENG_ASSERT(CurrentSlot());
  return *CurrentSlot();
}

Engine* Engine::CurrentOrNull() { return CurrentSlot(); }

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
  sceneBuilders_[index] = {std::move(name), std::move(builder)};
}

void Engine::LoadScene(int index) {
  if (!sceneBuilders_.count(index)) {
    Log::Error("Scene " + std::to_string(index) + " is not registered; load ignored.");
    return;
  }
  // One slot, not a queue: a second request before the first is taken up replaces it. A negative
  // value means that no load is waiting.
  pendingLoad_ = index;
}

void Engine::LoadSceneNow(int index) {
  if (!sceneBuilders_.count(index)) {
    Log::Error("Scene " + std::to_string(index) + " is not registered; load ignored.");
    return;
  }
  // Start is not called here; the new components get it in the next Frame().
  UnloadActiveScene();
  BuildScene(index);
}

int Engine::ActiveSceneIndex() const { return activeScene_->Index(); }
Scene& Engine::ActiveScene() { return *activeScene_; }
Scene& Engine::PersistentScene() { return *persistentScene_; }

// The caller must have unloaded the old scene, which the assignment deletes, and checked the
// index, since at() throws on an unknown one. Deferring Awake lets every object of the builder
// exist before the first Awake looks for another.
void Engine::BuildScene(int index) {
  const SceneEntry& entry = sceneBuilders_.at(index);
  activeScene_ = std::make_unique<Scene>(index, entry.name);
  BeginDeferredAwake();
  entry.builder();
  EndDeferredAwake();
}

void Engine::UnloadActiveScene() {
  for (GameObject* root : activeScene_->RootObjects()) DestroyNow(root);
  activeScene_->EraseDead();
}

void Engine::Frame(double deltaSeconds) {
  // A component must not call Frame() from one of its own hooks: the stages cannot be nested.
  ENG_ASSERT(!inFrame_);
  CurrentSlot() = this;
  inFrame_ = true;
  // The first frame has a delta but does not move time: with steps of 0.02 and a time scale of
  // 0.5, frame 0 is at time 0, and frame 1 at 0.01 scaled and 0.02 unscaled.
  if (clock_.frameCount > 0) {
    clock_.unscaledDeltaTime = deltaSeconds;
    clock_.deltaTime = deltaSeconds * clock_.timeScale;
    clock_.unscaledTime += deltaSeconds;
    clock_.time += clock_.deltaTime;
    wall_->OnFrame(deltaSeconds);
  } else {
    clock_.unscaledDeltaTime = deltaSeconds;
    clock_.deltaTime = deltaSeconds * clock_.timeScale;
  }
  scheduler_->SetNow(clock_.time, clock_.unscaledTime, clock_.frameCount);

  input_->Sample();
  ui_->ProcessPointer(*input_);

  if (pendingLoad_ >= 0) {  // asked for between frames (a scene's Awake at start-up)
    UnloadActiveScene();
    // Cleared before the builder runs, so a load asked for by an Awake in this build is kept and
    // taken up at the end of this same frame.
    sceneToBuild_ = std::exchange(pendingLoad_, -1);
  }
  if (sceneToBuild_ >= 0) {
    const int index = std::exchange(sceneToBuild_, -1);
    BuildScene(index);
  }
  RunStarts();
  RunUpdates(&Component::Update);
  timers_->Update();
  scheduler_->RunDue(clock_.time, clock_.unscaledTime, clock_.frameCount);
  tweens_->Update(clock_.time, clock_.unscaledTime);
  RunUpdates(&Component::LateUpdate);
  physics_->UpdateTriggers();
  DestroyPending();
  if (pendingLoad_ >= 0) {
    UnloadActiveScene();
    sceneToBuild_ = std::exchange(pendingLoad_, -1);
  }
  // Last of the stages, so that writes made by destruction and unloading above are stored in the
  // same frame.
  if (prefs_->Dirty()) prefs_->Flush();
  ++clock_.frameCount;
  inFrame_ = false;
}

void Engine::RunStarts() {
  // A Start may make objects; they start in the same stage, in a later pass
  // than the components that were there when the pass began.
  for (bool again = true; again;) {
    // Set again only when a Start is called, so the loop ends with the first pass that starts
    // nothing.
    again = false;
    startList_.Walk(nextCreationOrder_, [&](Component* c) {
      startList_.DropCurrent();  // it comes back if it is switched on before it starts
      if (c->started_ || !c->awoken_ || c->pendingDestroy_ || !c->IsActiveAndEnabled()) return;
      // Set before Start() runs: if Start switches the component off and on, ListForStages then
      // picks the update list and Start is not called twice.
      c->started_ = true;
      again = true;
      // The update stage follows in the same frame, so a component gets its first Update right
      // after its Start.
      updateList_.Add(c);
      c->Start();
    });
  }
}

void Engine::RunUpdates(void (Component::*hook)()) {
  updateList_.Walk(nextCreationOrder_, [&](Component* c) {
    // Checked as each component is reached, so one that was switched off or marked for destruction
    // earlier in the same stage is already skipped.
    if (c->started_ && !c->pendingDestroy_ && c->IsActiveAndEnabled())
      (c->*hook)();
    else
      updateList_.DropCurrent();  // it comes back when it is switched on again
  });
}

// Reaches switched-off and not yet started components too, as long as they are awoken. Those added
// by a handler are not visited, because ForEachComponent fixes its count beforehand.
void Engine::Broadcast(const std::function<void(Component*)>& call) {
  CurrentSlot() = this;
  ForEachComponent([&](Component* c) {
    if (c->awoken_ && !c->pendingDestroy_) call(c);
  });
}

void Engine::SetApplicationFocus(bool hasFocus) {
  hasFocus_ = hasFocus;
  Broadcast([&](Component* c) { c->OnApplicationFocus(hasFocus); });
  // Flushed after the broadcast, so that what the handlers save on losing focus is included.
  if (!hasFocus) prefs_->Flush();
}

void Engine::SetApplicationPause(bool paused) {
  Broadcast([&](Component* c) { c->OnApplicationPause(paused); });
  if (paused) prefs_->Flush();
}

void Engine::Quit() {
  if (quitting_) return;
  quitting_ = true;
  Broadcast([](Component* c) { c->OnApplicationQuit(); });
  // Stores what the quit handlers wrote before teardown begins; the second flush below picks up
  // writes from OnDisable and OnDestroy.
  prefs_->Flush();
  UnloadActiveScene();
  for (GameObject* root : persistentScene_->RootObjects()) DestroyNow(root);
  persistentScene_->EraseDead();
  prefs_->Flush();
}

// Gives null both for a type never registered and for an instance that has since been destroyed,
// as the map holds only a handle.
Component* Engine::RegisteredInstance(std::type_index type) {
  auto it = instances_.find(type);
  return it == instances_.end() ? nullptr : it->second.get();
}

void Engine::RegisterInstance(std::type_index type, Component* component) { instances_[type] = component; }

// Appending with a rising number keeps components_ in creation order. A component on an inactive
// object is not awoken here; OnActivationChanged does that once the object is switched on.
void Engine::OnComponentAdded(Component* component) {
  component->creationOrder_ = nextCreationOrder_++;
  components_.push_back(component);
  if (deferDepth_ > 0) {
    pendingAwake_.push_back(component);
  } else if (component->gameObject()->ActiveInHierarchy()) {
    AwakeAndEnable(component);
  }
}

void Engine::OnComponentEnabled(Component* component) { ListForStages(component); }

void Engine::AwakeAndEnable(Component* component) {
  // Awake and OnEnable may destroy the component, so the handle is asked again before each later
  // use. A disabled component still gets its Awake, but not OnEnable.
  Ref<Component> alive(component);
  if (!component->awoken_) {
    component->awoken_ = true;
    component->Awake();
  }
  if (alive && component->enabled_ && !component->enableCalled_ && component->gameObject()->ActiveInHierarchy() &&
      !component->pendingDestroy_) {
    component->enableCalled_ = true;
    component->OnEnable();
  }
  if (alive) ListForStages(component);
}

// Called whenever a component may have become one that a stage calls: the
// stages walk only their lists, so none that can run may be missing there.
void Engine::ListForStages(Component* component) {
  if (!component->awoken_ || component->pendingDestroy_ || !component->IsActiveAndEnabled()) return;
  if (component->started_)
    updateList_.Add(component);
  else
    startList_.Add(component);
}

void Engine::OnActivationChanged(GameObject* object, bool nowActive) {
  // Goes by index and reads the size afresh, because an Awake or OnEnable may add components to
  // this object and move the vector's storage.
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (nowActive) {
      // Inside a factory or a scene build it waits with the new objects.
      if (deferDepth_ > 0) {
        pendingAwake_.push_back(c);
        ListForStages(c);  // one awoken before can run again at once, as before it was switched off
      } else {
        AwakeAndEnable(c);
      }
    } else {
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
      // Switching off ends the component's sequences but leaves its delayed calls, which only
      // destruction cancels.
      scheduler_->StopAll(c);
    }
  }
}

void Engine::BeginDeferredAwake() { ++deferDepth_; }

void Engine::EndDeferredAwake() {
  ENG_ASSERT(deferDepth_ > 0);
  // Only the outermost end wakes anything: a template made inside a scene builder takes the depth
  // 1, 2, 1, and its components wait until the builder brings it to 0.
  if (--deferDepth_ > 0) return;
  std::vector<Ref<Component>> pending;
  // Emptied first, since an Awake below may instantiate a template and so fill and drain
  // pendingAwake_ itself.
  pending.swap(pendingAwake_);
  for (auto& ref : pending)
    if (Component* c = ref.get(); c && c->gameObject()->ActiveInHierarchy()) AwakeAndEnable(c);
}

void Engine::RequestDestroy(GameObject* object) {
  if (object->pendingDestroy_) return;
  // Only the top object is queued; DestroyNow finds its children again when the time comes.
  pendingDestroyObjects_.push_back(object);
  // Children go with their parent: mark the whole subtree.
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->pendingDestroy_ = true;
    for (auto& c : go->components_) c->pendingDestroy_ = true;
    for (Transform* child : go->transform()->Children()) stack.push_back(child->gameObject());
  }
}

void Engine::RequestDestroy(Component* component) {
  if (component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  pendingDestroyComponents_.push_back(component);
}

void Engine::DestroyPending() {
  // OnDisable and OnDestroy may request more destruction, so rounds go on until both lists stay
  // empty.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    std::vector<Ref<GameObject>> objects;
    objects.swap(pendingDestroyObjects_);
    std::vector<Ref<Component>> components;
    components.swap(pendingDestroyComponents_);
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyComponentNow(c);
    for (auto& ref : objects)
      if (GameObject* go = ref.get()) DestroyNow(go);
  }
  activeScene_->EraseDead();
  persistentScene_->EraseDead();
  // Dead handles are removed only here, when no walk over components_ is under way. Those left by
  // a scene unloaded later in the frame wait for the next frame, and ForEachComponent skips them
  // meanwhile.
  if (!std::exchange(componentsDied_, false)) return;
  components_.erase(std::remove_if(components_.begin(), components_.end(), [](const auto& r) { return !r; }),
                    components_.end());
}

void Engine::DestroyComponentNow(Component* component) {
  componentsDied_ = true;
  GameObject* owner = component->gameObject();
  if (component->enableCalled_) {
    component->enableCalled_ = false;
    component->OnDisable();
  }
  if (component->awoken_) component->OnDestroy();
  // Stopped after the handlers, so that sequences or delayed calls they began end as well.
  scheduler_->StopAll(component);
  scheduler_->CancelInvoke(component, nullptr);
  auto& list = owner->components_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; }),
             list.end());
}

void Engine::DestroyNow(GameObject* root) {
  componentsDied_ = true;
  std::vector<GameObject*> order;  // parents before children
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    go->pendingDestroy_ = true;
    order.push_back(go);
    const auto& children = go->transform()->Children();
    // Pushed in reverse so that siblings pop in order. For R with children A and B, and A1 under
    // A, the order is R, A, A1, B, and deletion below runs B, A1, A, R.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  // A pass of its own: the whole subtree is disabled before the first OnDestroy, and nothing is
  // freed until both passes are over, so handlers can still reach their relatives.
  for (GameObject* go : order)
    for (auto& c : go->components_) {
      c->pendingDestroy_ = true;
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
    }
  for (GameObject* go : order)
    for (auto& c : go->components_) {
      if (c->awoken_) c->OnDestroy();
      scheduler_->StopAll(c.get());
      scheduler_->CancelInvoke(c.get(), nullptr);
    }
  root->transform()->SetParent(nullptr, false);
  // Delete children first so no transform outlives its parent's bookkeeping.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* go = *it;
    Scene* scene = go->scene_;
    // The scene owns its objects; Release hands that ownership over, and the reset ends the object
    // here.
    std::unique_ptr<GameObject> owned = scene ? scene->Release(go) : nullptr;
    owned.reset();
  }
}

GameObject* Instantiate(const Template& factory, Transform* parent) {
  Engine& engine = Engine::Current();
  engine.BeginDeferredAwake();
  GameObject* made = factory(parent);
  // Called on its own, this runs Awake and OnEnable before the caller gets the object; inside
  // another factory or a scene build they are still to come.
  engine.EndDeferredAwake();
  return made;
}

// Static accessors.
double Time::Seconds() { return Engine::Current().Clock().time; }
double Time::Delta() { return Engine::Current().Clock().deltaTime; }
double Time::UnscaledSeconds() { return Engine::Current().Clock().unscaledTime; }
double Time::UnscaledDelta() { return Engine::Current().Clock().unscaledDeltaTime; }
double Time::Scale() { return Engine::Current().Clock().timeScale; }
// A negative scale becomes 0, which halts scaled time while unscaled time runs on. The current
// frame keeps its delta; the new scale counts from the next Frame().
void Time::SetScale(double scale) { Engine::Current().Clock().timeScale = std::max(0.0, scale); }
// Counts finished frames, so it is 0 throughout the first one.
int64_t Time::FrameCount() { return Engine::Current().Clock().frameCount; }
int64_t Time::NowTicks() { return Engine::Current().Wall().NowTicks(); }

int Screen::Width() { return Engine::Current().Screen().width; }
int Screen::Height() { return Engine::Current().Screen().height; }
float Screen::Dpi() { return Engine::Current().Screen().dpi; }
ScreenRect Screen::SafeArea() { return Engine::Current().Screen().safeArea; }

}  // namespace eng
