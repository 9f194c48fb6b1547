#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/ui_types.h"

namespace cv {

// The spinner shown while a purchase is under way.
class WaitManager : public eng::Component {
 public:
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Image* waitingImg = nullptr;
  bool isOpen = false;
  float rotateSpeed = -50;  // degrees per second about the screen axis

  void Open();
  void Close();
  void Update() override;

 private:
  eng::Tween fade_;
};

}  // namespace cv
