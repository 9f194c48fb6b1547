/*
 * Gives lives back with wall-clock time. The count and the start of the running period are stored
 * in the preferences, while the registered countdown and its flag live in the process-wide
 * statics. Initialize first credits the periods that ended unobserved, then registers a countdown
 * for the rest of the current one; OnTimerEnd adds a life and starts the next period until the
 * maximum is reached. A stored start of 0 means that no period is running. The widget hears of
 * changes through the two events, whereas open popups are written to directly.
 */
#include "game/economy/life_timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/core/int64_pref.h"
#include "game/economy/life_refill.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/economy/out_of_lives.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr double kTicksPerMinute = 60.0 * eng::kTicksPerSecond;

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }
int64_t Now() { return eng::Time::NowTicks(); }

template <class Popup>
Popup* OpenPopup() {
  Popup* popup = Popup::Instance();
  return popup && popup->isOpen ? popup : nullptr;
}

// At most one open popup shows the countdown, the out-of-lives one first.
void ShowInOpenPopup(const std::string& text) {
  if (OutOfLives* outOfLives = OpenPopup<OutOfLives>()) {
    if (outOfLives->timerTxt) outOfLives->timerTxt->text = text;
  } else if (LifeRefill* refill = OpenPopup<LifeRefill>()) {
    if (refill->timerTxt) refill->timerTxt->text = text;
  }
}

// Lives generated over `elapsedTicks`, in the float arithmetic the stored
// periods were always measured in; capped well inside an int, as the count
// is clamped to the maximum anyway.
int GeneratedLives(int64_t elapsedTicks, int secondsPerLife) {
  // The division is done in double and only its result narrowed, since a float can't hold large
  // tick counts exactly.
  const float minutes = static_cast<float>(static_cast<double>(elapsedTicks) / kTicksPerMinute);
  const float perLife = static_cast<float>(secondsPerLife) / 60.0f;
  return static_cast<int>(std::clamp(std::floor(minutes / perLife), 0.0f, 1.0e6f));
}

}  // namespace

LifeTimerStatics& LifeTimer::Statics() { return eng::Engine::Current().GetProcess().Get<LifeTimerStatics>(); }

// A missing key reads as the maximum, so a first run begins with full lives.
int LifeTimer::CurrentLifeCount() { return std::max(0, Prefs().GetInt(kCurrentLifeCountKey, MaxLifeCount())); }
void LifeTimer::SetCurrentLifeCount(int count) { Prefs().SetInt(kCurrentLifeCountKey, count); }
int64_t LifeTimer::NewLifeTimerStartTime() { return Int64Pref::Get(kNewLifeTimerStartTimeKey, 0); }
void LifeTimer::SetNewLifeTimerStartTime(int64_t ticks) { Int64Pref::Set(kNewLifeTimerStartTimeKey, ticks); }
int64_t LifeTimer::TimePassedTicks() { return Now() - NewLifeTimerStartTime(); }

int LifeTimer::MaxLifeCount() {
  const RemoteManager* remote = RemoteManager::Instance();
  return remote ? remote->maxLifeCount : RemoteManager::kDefaultMaxLifeCount;
}

int LifeTimer::SecondsPassedPerLife() {
  const RemoteManager* remote = RemoteManager::Instance();
  return remote ? remote->secondsPassedPerLife : RemoteManager::kDefaultSecondsPassedPerLife;
}

void LifeTimer::Initialize() {
  // A countdown of the last scene must not run on beside the new one.
  Cancel();
  RepairNegativeCount();
  CheckTimerForGeneratedLives();
  if (CurrentLifeCount() >= MaxLifeCount()) return;
  const float passed = static_cast<float>(static_cast<double>(TimePassedTicks()) / eng::kTicksPerSecond);
  // Seconds of the current period already gone: with 1800 s per life and a start 400 s ago this is
  // 400, so StartTimer registers 1400 s.
  Statics()._secondsPassedModulo = std::fmod(passed, static_cast<float>(SecondsPassedPerLife()));
  StartTimer();
}

void LifeTimer::RepairNegativeCount() {
  // The default is 0 here, not the maximum: a missing key needs no repair, and nothing is written
  // for it.
  const int stored = Prefs().GetInt(kCurrentLifeCountKey, 0);
  if (stored >= 0) return;
  eng::Log::Warning("LifeTimer: the stored life count " + std::to_string(stored) + " is below zero; it counts as 0.");
  SetCurrentLifeCount(0);
}

void LifeTimer::CheckTimerForGeneratedLives() {
  if (NewLifeTimerStartTime() == 0) return;
  int64_t elapsed = TimePassedTicks();
  if (elapsed < 0) {
    // The clock was set back behind the period's start: nothing has passed,
    // and the period starts again from now.
    eng::Log::Warning("LifeTimer: the wall clock is behind the start of the life period; the period restarts now.");
    SetNewLifeTimerStartTime(Now());
    elapsed = 0;
  }
  const int perLife = SecondsPassedPerLife();
  const int generated = GeneratedLives(elapsed, perLife);
  const double remainder = std::fmod(static_cast<double>(elapsed) / eng::kTicksPerSecond, perLife);
  // Whole periods are paid out and the unfinished one is kept: with 1800 s per life, 4000 s give 2
  // lives and leave 400 s, so the start moves to 400 s ago. Without the move the same two lives
  // would be credited again at the next catch-up. When no life was generated the start stays, so
  // the time already waited still counts.
  if (generated > 0) SetNewLifeTimerStartTime(Now() - std::llround(remainder * eng::kTicksPerSecond));
  const int max = MaxLifeCount();
  if (CurrentLifeCount() >= max) return;
  const int count = std::clamp(CurrentLifeCount() + generated, 0, max);
  SetCurrentLifeCount(count);
  // Full lives need no period; the 0 makes the next catch-up return at once.
  if (count >= max) SetNewLifeTimerStartTime(0);
  Statics().LifeAdded.Raise(generated);
}

void LifeTimer::Start() {
  if (!IsTimerActive()) {
    // A new period: none of it has passed yet.
    SetNewLifeTimerStartTime(Now());
    Statics()._secondsPassedModulo = 0;
  }
  StartTimer();
}

void LifeTimer::StartTimer() {
  // The old registration goes first; otherwise two countdowns would run side by side and each
  // would add a life.
  CancelTimer();
  LifeTimerStatics& statics = Statics();
  statics.IsTimerActive = true;
  const float duration = static_cast<float>(SecondsPassedPerLife()) - statics._secondsPassedModulo;
  statics._timer = eng::TimerRegistry::Current().Register(duration, &LifeTimer::OnTimerEnd, &LifeTimer::OnTimerUpdate);
}

void LifeTimer::Cancel() {
  CancelTimer();
  Statics().IsTimerActive = false;
}

void LifeTimer::CancelTimer() {
  LifeTimerStatics& statics = Statics();
  if (statics._timer == 0) return;
  eng::TimerRegistry::Current().Cancel(statics._timer);
  statics._timer = 0;
}

void LifeTimer::OnTimerUpdate(double timePassed) {
  const LifeTimerStatics& statics = Statics();
  // For example 1800 - 400 - 100 leaves 1300 s, shown as 21:40.
  const float remaining =
      static_cast<float>(SecondsPassedPerLife()) - statics._secondsPassedModulo - static_cast<float>(timePassed);
  // The lives widget shows it through TimerUpdated.
  const std::string text = FormatRemaining(remaining);
  Statics().TimerUpdated.Raise(text);
  ShowInOpenPopup(text);
}

void LifeTimer::OnTimerEnd() {
  LifeTimerStatics& statics = Statics();
  // This registration has run out; with its id cleared, StartTimer below finds nothing to cancel.
  statics._timer = 0;
  const int max = MaxLifeCount();
  const int count = std::clamp(CurrentLifeCount() + 1, 0, max);
  SetCurrentLifeCount(count);
  statics._secondsPassedModulo = 0;
  SetNewLifeTimerStartTime(Now());
  // Raised after the count is stored, because the widget's listener ignores the argument and reads
  // the count.
  statics.LifeAdded.Raise(1);
  if (count < max) {
    StartTimer();
    if (OutOfLives* outOfLives = OpenPopup<OutOfLives>()) outOfLives->AddLive();
    return;
  }
  SetNewLifeTimerStartTime(0);
  statics.IsTimerActive = false;
  // The last life back fills the last heart too.
  if (OutOfLives* outOfLives = OpenPopup<OutOfLives>()) outOfLives->AddLive();
  ShowFullInOpenPopups();
}

void LifeTimer::ShowFullInOpenPopups() {
  LifeTimerExampleController* widget = LifeTimerExampleController::Instance();
  for (LifePopup* popup :
       {static_cast<LifePopup*>(OpenPopup<LifeRefill>()), static_cast<LifePopup*>(OpenPopup<OutOfLives>())}) {
    if (!popup) continue;
    if (popup->timerTxt) popup->timerTxt->text = LifeTimer::kFullText;
    if (widget) widget->HidePlus();
  }
}

std::string LifeTimer::FormatRemaining(float seconds) {
  // A span keeps whole milliseconds; its minutes and seconds are truncated.
  const int64_t millis = std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * 1000.0));
  // Rounding to milliseconds came first, so 59.9996 s is 60000 ms and reads 01:00, not 00:59. A
  // span of 3700 s reads 01:40, as its hour is dropped.
  const int64_t wholeSeconds = millis / 1000;
  const int minutes = static_cast<int>((wholeSeconds / 60) % 60);
  const int secs = static_cast<int>(wholeSeconds % 60);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
  return text;
}

}  // namespace cv
