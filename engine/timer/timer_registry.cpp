#include "engine/timer/timer_registry.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/core/time.h"

namespace eng {
namespace {
// The frame clock sums its steps, and over a half-hour countdown the sum
// drifts by some 1e-8 s; a countdown due on a frame must not slip to the
// next by that. Frames are milliseconds apart, so a microsecond is safe.
constexpr double kDueTolerance = 1e-6;
}  // namespace

struct TimerRegistry::Countdown {
  TimerId id = 0;
  double startedAt = 0;
  double duration = 0;
  std::function<void()> onComplete;
  std::function<void(double)> onUpdate;
  bool ended = false;
};

TimerRegistry::TimerRegistry(const FrameClock& clock) : clock_(clock) {}
TimerRegistry::~TimerRegistry() = default;

TimerRegistry& TimerRegistry::Current() { return Engine::Current().Timers(); }

TimerId TimerRegistry::Register(double duration, std::function<void()> onComplete,
                                std::function<void(double)> onUpdate) {
  auto countdown = std::make_shared<Countdown>();
  countdown->id = nextId_++;
  countdown->startedAt = clock_.unscaledTime;
  countdown->duration = duration;
  countdown->onComplete = std::move(onComplete);
  countdown->onUpdate = std::move(onUpdate);
  countdowns_.push_back(countdown);
  return countdown->id;
}

void TimerRegistry::Cancel(TimerId id) {
  auto it = std::find_if(countdowns_.begin(), countdowns_.end(), [id](const auto& c) { return c->id == id; });
  if (it == countdowns_.end()) return;
  (*it)->ended = true;
  countdowns_.erase(it);
}

bool TimerRegistry::IsRunning(TimerId id) const {
  return std::any_of(countdowns_.begin(), countdowns_.end(), [id](const auto& c) { return c->id == id; });
}

void TimerRegistry::Update() {
  // Callbacks may register and cancel; walk a snapshot of the countdowns
  // that stood when the stage began.
  const std::vector<std::shared_ptr<Countdown>> due = countdowns_;
  const double now = clock_.unscaledTime;
  for (const auto& countdown : due)
    if (!countdown->ended) Step(*countdown, now);
  countdowns_.erase(std::remove_if(countdowns_.begin(), countdowns_.end(), [](const auto& c) { return c->ended; }),
                    countdowns_.end());
}

void TimerRegistry::Step(Countdown& countdown, double now) {
  const double elapsed = now - countdown.startedAt;
  if (countdown.onUpdate) countdown.onUpdate(elapsed);
  if (countdown.ended || elapsed + kDueTolerance < countdown.duration) return;
  countdown.ended = true;
  if (countdown.onComplete) countdown.onComplete();
}

}  // namespace eng
