#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "game/core/ui_types.h"

namespace cv {

class CollectCoin;

// The level completed screen: the level's coin reward, doubled for a
// rewarded advert if the player wants, paid with a flight of coins, then
// the wipe to the next level.
class LevelCompleted : public eng::Component {
 public:
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Button* nextBtn = nullptr;
  eng::Button* rwBtn = nullptr;
  eng::Image* coinImg = nullptr;
  eng::Text* coinValueTxt = nullptr;
  eng::Text* getCoinTxt = nullptr;  // rwBtn's label: the undoubled reward
  eng::Text* lvlText = nullptr;
  eng::RectTransform* completedParent = nullptr;
  eng::Image* happyEmoji = nullptr;
  std::vector<CollectCoin*> collectCoinImages;

  bool notAgain = false;
  int coinValue = 0;  // the reward; doubled after a watched advert
  bool isShake = false;

  void Awake() override;

  void Open();
  void Next();
  void RewardedPressed();
  void CollectShow();
  void EmojiShow();
  void MoveCenterTransition();

 private:
  eng::Co OpeningRoutine();
  eng::Co RewardedButtonRockRoutine();
  void OnRewarded(bool watched);
  void FadeButtons();
  void SendCoinsFlying();
};

}  // namespace cv
