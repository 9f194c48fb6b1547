#pragma once
#include "engine/scene/component.h"
#include "game/core/ui_types.h"

namespace cv {

// The level failed screen: a revive for coins, a retry, or going home;
// retry and home go through the confirmation, which spends a life.
class LevelFailed : public eng::Component {
 public:
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Button* retryBtn = nullptr;
  eng::Button* reviveBtn = nullptr;
  eng::Button* exitBtn = nullptr;
  eng::Text* reviveCoinCountTxt = nullptr;  // the revive price
  eng::Text* stillCoinTxt = nullptr;        // nuts the goal still needs
  eng::Text* lvlText = nullptr;
  eng::RectTransform* failedParent = nullptr;
  eng::Image* rainbowImage = nullptr;

  bool notAgainOpen = false;  // open, or faded behind the confirmation
  int reviveCount = 0;        // the revive price in coins

  void Awake() override;

  void Open();
  void Revive();
  void Retry();
  void CloseForExit();
  void ClosePanel();
  void OpenExitBtn();

 private:
  void ShowPriceAndRemainder();
  void FadeOut(double seconds);
  void FinishRevive();
};

}  // namespace cv
