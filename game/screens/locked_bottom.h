#pragma once
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/ui_types.h"

namespace cv {

// The bottom menu's locked tab: it only shakes.
class LockedBottom : public eng::Component {
 public:
  eng::RectTransform* lockedImg = nullptr;
  bool isOpen = false;
  eng::Sequence tween1;  // the icon's pop
  eng::Sequence tween2;  // the rock
  eng::Tween tween3, tween4, tween5;

  // The shake; never opens a screen.
  void Open();
  void Close() { isOpen = false; }
};

}  // namespace cv
