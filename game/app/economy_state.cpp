/*
 * Writes coins, lives and the timer text into the caller's JSON object, replacing any values
 * already under those keys.
 */
#include "game/app/economy_state.h"

#include "engine/ui/text.h"
#include "game/economy/coin_manager.h"
#include "game/economy/life_timer.h"
#include "game/economy/life_timer_example_controller.h"

namespace cv {

void DescribeEconomy(nlohmann::json& state) {
  const LifeTimerExampleController* widget = LifeTimerExampleController::Instance();
  state["coins"] = CoinManager::CoinCount();
  state["lives"] = LifeTimer::CurrentLifeCount();
  // Both branches are wrapped so the conditional has one type.
  state["lifeTimer"] = widget && widget->txtTimer ? nlohmann::json(widget->txtTimer->text) : nlohmann::json(nullptr);
}

}  // namespace cv
