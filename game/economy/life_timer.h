#pragma once
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/timer/timer_registry.h"

namespace cv {

// The life timer's state for the whole run: it survives scene reloads, not
// a restart of the application.
struct LifeTimerStatics {
  eng::Event<const std::string&> TimerUpdated;  // the remaining time, "mm:ss"
  eng::Event<int> LifeAdded;                    // lives generated (0 after a catch-up that found none)
  float _secondsPassedModulo = 0;               // part of the period already gone when the countdown was registered
  eng::TimerId _timer = 0;
  bool IsTimerActive = false;
};

// Lives and their regeneration on the wall clock, also while the game is
// closed: one life per "seconds_passed_per_life" up to "max_life_count".
class LifeTimer {
 public:
  static constexpr const char* kCurrentLifeCountKey = "CurrentLifeCount";
  static constexpr const char* kNewLifeTimerStartTimeKey = "NewLifeTimerStartTime";
  // What the widget and the popups show instead of the countdown while the
  // lives are full.
  static constexpr const char* kFullText = "MAX";

  static LifeTimerStatics& Statics();

  // "CurrentLifeCount", the remote maximum when absent. A stored count below
  // zero reads as 0, so it never holds regeneration back.
  static int CurrentLifeCount();
  static void SetCurrentLifeCount(int count);
  // Local ticks at which the running period began; 0: none.
  static int64_t NewLifeTimerStartTime();
  static void SetNewLifeTimerStartTime(int64_t ticks);
  static int64_t TimePassedTicks();
  static bool IsTimerActive() { return Statics().IsTimerActive; }
  // The remote tunables as the timer uses them (their defaults without a
  // remote-tunables manager).
  static int MaxLifeCount();
  static int SecondsPassedPerLife();

  // Once per game-scene load, before the lives widget starts: the catch-up,
  // then the countdown re-registered to end one period after the stored start.
  static void Initialize();
  static void CheckTimerForGeneratedLives();
  // Begins a period now unless one is counting, then (re)registers the countdown.
  static void Start();
  static void StartTimer();
  static void Restart() { StartTimer(); }
  // Stops the countdown; the stored start is left alone.
  static void Cancel();
  static void CancelTimer();

  static void OnTimerUpdate(double timePassed);
  static void OnTimerEnd();

  // "mm:ss" of a remaining time: the minutes and seconds of the span (hours
  // dropped), a negative span as 00:00.
  static std::string FormatRemaining(float seconds);

 private:
  static void ShowFullInOpenPopups();
  static void RepairNegativeCount();
};

}  // namespace cv
