#pragma once
#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace cv {

// The lives widget of the top bar: the count, the countdown or "MAX", and a
// "+" while lives are below the maximum.
class LifeTimerExampleController : public eng::Singleton<LifeTimerExampleController> {
 public:
  eng::Text* txtTimer = nullptr;
  eng::Text* txtLifes = nullptr;
  eng::Image* plusImg = nullptr;

  // The only way a life is lost; starts the countdown unless one is running.
  void SpendLife();
  // One life back, up to the maximum (for a control).
  void AddLife();
  // Shows the full state after a refill.
  void SetFull();

  void ShowCount();
  void HidePlus();

 protected:
  void OnStartEvent() override;
  // The timer's events outlive the scene: stop listening with it.
  void OnDestroyEvent() override;

 private:
  void ShowPlus();
  void OnLifeAdded();

  eng::Subscription timerUpdated_;
  eng::Subscription lifeAdded_;
};

}  // namespace cv
