/*
 * Mirrors the stored life count on screen and changes it when a life is spent or given back. It
 * keeps no count of its own: each redraw reads LifeTimer, so a new count must be stored before
 * ShowCount runs. Between those calls the timer's two events keep the text current.
 */
#include "game/economy/life_timer_example_controller.h"

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/life_timer.h"
#include "game/services/analytics_manager.h"

namespace cv {

void LifeTimerExampleController::OnStartEvent() {
  if (LifeTimer::CurrentLifeCount() < LifeTimer::MaxLifeCount()) {
    // The catch-up has already registered the countdown, so this keeps the
    // stored period start.
    LifeTimer::Start();
    ShowPlus();
  } else {
    if (txtTimer) txtTimer->text = LifeTimer::kFullText;
    HidePlus();
  }
  // The catch-up runs before this widget subscribes, so its LifeAdded event isn't heard here and
  // the count is read directly.
  ShowCount();
  LifeTimerStatics& timer = LifeTimer::Statics();
  timerUpdated_ = timer.TimerUpdated.Subscribe([this](const std::string& text) {
    if (txtTimer) txtTimer->text = text;
  });
  lifeAdded_ = timer.LifeAdded.Subscribe([this](int) { OnLifeAdded(); });
}

void LifeTimerExampleController::OnDestroyEvent() {
  timerUpdated_.Reset();
  lifeAdded_.Reset();
}

void LifeTimerExampleController::OnLifeAdded() {
  if (LifeTimer::CurrentLifeCount() >= LifeTimer::MaxLifeCount()) {
    if (txtTimer) txtTimer->text = LifeTimer::kFullText;
    HidePlus();
  }
  ShowCount();
}

void LifeTimerExampleController::SpendLife() {
  // Never below 0: a count of 0 already keeps play shut and regenerates.
  const int count = std::max(0, LifeTimer::CurrentLifeCount() - 1);
  LifeTimer::SetCurrentLifeCount(count);
  if (count <= 0) AnalyticsManager::Event("out_of_lives", AnalyticsManager::EventLevel());
  // A running period is left alone, so losing a second life doesn't restart the wait: going from 5
  // to 4 begins a period, going from 4 to 3 keeps it.
  if (!LifeTimer::IsTimerActive()) LifeTimer::Start();
  ShowCount();
  ShowPlus();
}

void LifeTimerExampleController::AddLife() {
  const int max = LifeTimer::MaxLifeCount();
  const int count = std::clamp(LifeTimer::CurrentLifeCount() + 1, 0, max);
  LifeTimer::SetCurrentLifeCount(count);
  if (count >= max) {
    // Below the maximum the countdown runs on; here it has nothing left to add.
    LifeTimer::Cancel();
    if (txtTimer) txtTimer->text = LifeTimer::kFullText;
    HidePlus();
  }
  ShowCount();
}

// Changes only the display: the caller must have stored the full count already, as ShowCount
// prints whatever is stored.
void LifeTimerExampleController::SetFull() {
  if (txtTimer) txtTimer->text = LifeTimer::kFullText;
  ShowCount();
  HidePlus();
}

void LifeTimerExampleController::ShowCount() {
  if (txtLifes) txtLifes->text = std::to_string(LifeTimer::CurrentLifeCount());
}

void LifeTimerExampleController::ShowPlus() {
  if (plusImg) plusImg->gameObject()->SetActive(true);
}

void LifeTimerExampleController::HidePlus() {
  if (plusImg) plusImg->gameObject()->SetActive(false);
}

}  // namespace cv
