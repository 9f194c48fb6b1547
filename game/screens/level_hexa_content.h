#pragma once
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/ui_types.h"

namespace cv {

// One tile of the level map.
class LevelHexaContent : public eng::Component {
 public:
  eng::SpritePtr normalPlayableSprite;
  eng::SpritePtr hardPlayableSprite;
  eng::SpritePtr UnNormalPlayableSprite;
  eng::SpritePtr UnHardPlayableSprite;
  eng::Image* image = nullptr;
  eng::Image* hardImage = nullptr;
  eng::Text* lvlText = nullptr;
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Tween doSomethingTween;
  eng::Tween textDoSomethingTween;

  void SetLevelNumber(int number, int difficultId, bool isPlayable);
  void DoSomething();  // the spin of a tapped tile
};

}  // namespace cv
