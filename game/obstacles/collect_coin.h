#pragma once
#include "engine/scene/component.h"
#include "game/core/ui_types.h"

namespace cv {

// A coin icon that hops out and flies into the coin counter, where it hides.
class CollectCoin : public eng::Component {
 public:
  eng::RectTransform* rectTransform = nullptr;

  // The first hop goes to anchored (x, y), then the coin joins the counter.
  void FirstMove(float x, float y);

 private:
  void FlyToCounter();
};

}  // namespace cv
