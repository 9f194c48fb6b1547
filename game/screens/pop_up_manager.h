#pragma once
#include "engine/core/singleton.h"
#include "game/core/ui_types.h"

namespace cv {

// Opens popups and the shared dimmed background. Declared with what the
// board and level flow use; its own rules complete it.
class PopUpManager : public eng::Singleton<PopUpManager> {
 public:
  eng::Image* bg = nullptr;  // the full-screen dimmer
  bool isOpenPopUpBg = false;

  // Dims to `alpha` and blocks the board.
  void OpenBg(float alpha);
  // Undims; gives the board `touchFree` when nothing else holds it.
  void CloseBg(bool touchFree);
  void OpenOutOfLives();
};

}  // namespace cv
