#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

struct FrameClock;

// Names one registered countdown; 0 names none. Ids are never reused, so a
// stale id can only find nothing.
using TimerId = uint64_t;

// Countdowns on unscaled real time that belong to no scene object: they run
// on across scene reloads (pausing the game's time scale does not stop them)
// and end with the run. Whoever registers one keeps its id and cancels it.
class TimerRegistry {
 public:
  explicit TimerRegistry(const FrameClock& clock);
  ~TimerRegistry();

  // Starts a countdown of `duration` seconds. While it runs, `onUpdate` is
  // called once a frame with the seconds elapsed since registration; when
  // `duration` has elapsed, `onUpdate` then `onComplete` are called once and
  // the countdown ends. Either callback may be empty.
  TimerId Register(double duration, std::function<void()> onComplete, std::function<void(double)> onUpdate = {});
  // Neither callback runs afterwards. Harmless for an ended or unknown id.
  void Cancel(TimerId id);
  bool IsRunning(TimerId id) const;

  // The frame's stage. A countdown registered before the stage steps in it;
  // one registered by a callback during the stage first steps next frame.
  void Update();

  static TimerRegistry& Current();

 private:
  struct Countdown;
  void Step(Countdown& countdown, double now);

  const FrameClock& clock_;
  std::vector<std::shared_ptr<Countdown>> countdowns_;
  TimerId nextId_ = 1;
};

}  // namespace eng
