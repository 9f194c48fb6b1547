#pragma once
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/ui_types.h"

namespace cv {

// The loading overlay of the first game scene of a run.
class LoadingManager : public eng::Component {
 public:
  eng::Image* loadingImage = nullptr;
  std::vector<eng::SpritePtr> sprites;  // the frames, in order
  eng::CanvasGroup* canvasGroup = nullptr;
  float duration = 0;      // seconds each frame stays
  float waitDuration = 0;  // seconds before the first frame
  int forCount = 0;        // full passes before the fade

  void Play();

 private:
  eng::Co PlayRoutine();
};

}  // namespace cv
