/*
 * Switches a component on and off and passes its timed work to the engine's scheduler. SetEnabled
 * pairs each OnEnable it calls with one OnDisable through enableCalled_. Coroutines and delayed
 * calls are registered with the component as owner, so the scheduler can find them by it.
 */
#include "engine/scene/component.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/sequence/scheduler.h"

namespace eng {

Component::~Component() { MarkDead(); }

Transform* Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Comes before the early return below, so the engine hears of a component that has not awoken
  // yet.
  if (Engine* engine = Engine::CurrentOrNull(); engine && enabled) engine->OnComponentEnabled(this);
  // In these states the new flag is kept but no hook runs.
  if (!awoken_ || !gameObject_->ActiveInHierarchy() || pendingDestroy_) return;
  if (enabled && !enableCalled_) {
    // Set before the hook, so an OnEnable that disables its own component still gets its
    // OnDisable.
    enableCalled_ = true;
    OnEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

RoutineId Component::StartCoroutine(Co sequence) {
  // Enabled() is not consulted: a disabled component on an active object can start a sequence. The
  // 0 returned stands for no routine.
  if (!gameObject_->ActiveInHierarchy() || pendingDestroy_) {
    Log::Warning("Sequence not started: '" + gameObject_->name + "' is inactive.");
    return 0;
  }
  return Engine::Current().GetScheduler().Start(this, std::move(sequence));
}

void Component::StopCoroutine(RoutineId id) { Engine::Current().GetScheduler().Stop(id); }
void Component::StopAllCoroutines() { Engine::Current().GetScheduler().StopAll(this); }

void Component::Invoke(const std::string& name, double delaySeconds, std::function<void()> call) {
  Engine::Current().GetScheduler().AddInvoke(this, name, delaySeconds, 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, double delaySeconds, double repeatSeconds,
                                std::function<void()> call) {
  if (repeatSeconds <= 0) {
    Log::Error("InvokeRepeating '" + name + "' needs a repeat time above 0; called once instead.");
    // Zero is the repeat time Invoke passes for a single call, so -2 ends up the same as a plain
    // Invoke.
    repeatSeconds = 0;
  }
  Engine::Current().GetScheduler().AddInvoke(this, name, delaySeconds, repeatSeconds, std::move(call));
}

// Passing a pointer lets one scheduler call serve both overloads: the address of a name here, null
// when none is given.
void Component::CancelInvoke(const std::string& name) { Engine::Current().GetScheduler().CancelInvoke(this, &name); }
void Component::CancelInvoke() { Engine::Current().GetScheduler().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const {
  return Engine::Current().GetScheduler().IsInvoking(this, &name);
}
bool Component::IsInvoking() const { return Engine::Current().GetScheduler().IsInvoking(this, nullptr); }

}  // namespace eng
