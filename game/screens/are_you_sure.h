#pragma once
#include "engine/scene/component.h"
#include "game/core/ui_types.h"
#include "game/screens/popup_animation.h"

namespace cv {

// The confirmation before a retry or a give-up, each of which spends a
// life and leaves the level. Opened through PopUpManager::OpenAreYouSure,
// from the failed screen or the settings popup during play.
class AreYouSure : public eng::Component {
 public:
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Button* exitBtn = nullptr;  // the cancel button: Close(true)
  eng::Image* heart = nullptr;
  bool retry = false;  // confirms a retry; a give-up otherwise

  void Awake() override;

  void Open(bool _retry);
  // Acts once: the popup takes no input from the moment it starts closing.
  void OkPressed();
  // `levelFailedControl`: a cancel, which reopens the failed screen it came from.
  void Close(bool levelFailedControl);

  bool IsShown() const { return popup_.IsShown(); }

 private:
  void ConfirmRetry();
  void ConfirmGiveUp();

  PopupAnimation popup_;
};

}  // namespace cv
