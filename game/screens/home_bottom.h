#pragma once
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/ui_types.h"

namespace cv {

// The bottom menu's home tab (the level map).
class HomeBottom : public eng::Component {
 public:
  eng::RectTransform* homeImg = nullptr;
  bool isOpen = true;    // home is chosen when the scene starts
  eng::Sequence tween1;  // the icon's pop
  eng::Tween tween2, tween3;

  void Open();
  void Close();

 private:
  void StopTweens();
};

}  // namespace cv
