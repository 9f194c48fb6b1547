#pragma once
#include "engine/core/singleton.h"
#include "engine/tween/sequence.h"
#include "game/core/ui_types.h"

namespace cv {

// The player's coin balance and the coin counter at the top of the screen.
// The balance lives only in the preference store, so no reload or abrupt
// exit loses a change. Also seeds the first run's coins and lives.
class CoinManager : public eng::Singleton<CoinManager> {
 public:
  static constexpr const char* kCoinCountKey = "CoinCountt";
  static constexpr const char* kCoinSeededKey = "NotSetAgainDefaulValueCoin";
  static constexpr const char* kLivesSeededKey = "NotSetAgainDefaulValueLife";

  eng::Text* coinTxt = nullptr;

  static int CoinCount();
  static void SetCoinCount(int coins);
  // 1 once the first run's coins, and lives, have been given.
  static int NotSetAgainDefaulValueCoin();
  static void SetNotSetAgainDefaulValueCoin(int flag);
  static int NotSetAgainDefaulValueLife();
  static void SetNotSetAgainDefaulValueLife(int flag);

  // The caller refreshes the counter (SetTxt) afterwards.
  void AddCoin(int amount);
  // Refreshes the counter. Callers check the price against CoinCount first.
  void RemoveCoin(int amount);
  // Shows the balance with a pulse (every call pulses; the argument is
  // kept for the callers that pass it).
  void SetTxt(bool scaleEffect);
  // The counter's button: the shop over a level in play, else the home
  // screen's shop tab.
  void OpenShop();

 protected:
  void OnStartEvent() override;

 private:
  void SeedCoins();
  void SeedLives();

  eng::Sequence pulse_;
};

}  // namespace cv
