#include "game/economy/coin_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/economy/life_timer_example_controller.h"
#include "game/economy/shop_manager.h"
#include "game/goals/revive_manager.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/level_started_ui.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr double kPulseHalfSeconds = 0.15;

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }

// A balance past the 32-bit range stays at its edge instead of wrapping.
int ClampedSum(int64_t sum) {
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool IsLevelInPlay() {
  const ReviveManager* revive = ReviveManager::Instance();
  return revive && revive->IsLevelInPlay();
}

}  // namespace

int CoinManager::CoinCount() { return Prefs().GetInt(kCoinCountKey, 0); }
void CoinManager::SetCoinCount(int coins) { Prefs().SetInt(kCoinCountKey, coins); }
int CoinManager::NotSetAgainDefaulValueCoin() { return Prefs().GetInt(kCoinSeededKey, 0); }
void CoinManager::SetNotSetAgainDefaulValueCoin(int flag) { Prefs().SetInt(kCoinSeededKey, flag); }
int CoinManager::NotSetAgainDefaulValueLife() { return Prefs().GetInt(kLivesSeededKey, 0); }
void CoinManager::SetNotSetAgainDefaulValueLife(int flag) { Prefs().SetInt(kLivesSeededKey, flag); }

void CoinManager::OnStartEvent() {
  SeedCoins();
  SeedLives();
  SetTxt(false);
}

// The remote seeds are read at this moment, not from the manager's fields;
// the stored flags keep a later change of them from touching a player.
void CoinManager::SeedCoins() {
  if (NotSetAgainDefaulValueCoin() != 0) return;
  const RemoteManager* remote = RemoteManager::Instance();
  SetCoinCount(remote ? remote->GetDefaultCoinValue() : 100);
  SetNotSetAgainDefaulValueCoin(1);
}

// Spending the lives the player does not start with also starts the
// countdown, so a player who starts short sees it from the first second.
void CoinManager::SeedLives() {
  if (NotSetAgainDefaulValueLife() != 0) return;
  const RemoteManager* remote = RemoteManager::Instance();
  const int max = remote ? remote->GetMaxLifeCount() : RemoteManager::kDefaultMaxLifeCount;
  int start = remote ? remote->GetDefaultLifeValue() : max;
  if (start < 0) {
    eng::Log::Warning("CoinManager: \"default_life_value\" is " + std::to_string(start) +
                      ", below 0; the first run starts with 0 lives.");
    start = 0;
  }
  LifeTimerExampleController* lives = LifeTimerExampleController::Instance();
  if (!lives && start < max) eng::Log::Error("CoinManager: no lives widget in the scene; the first lives stay full.");
  for (int i = start; lives && i < max; ++i) lives->SpendLife();
  SetNotSetAgainDefaulValueLife(1);
}

void CoinManager::AddCoin(int amount) { SetCoinCount(ClampedSum(int64_t{CoinCount()} + amount)); }

void CoinManager::RemoveCoin(int amount) {
  SetCoinCount(ClampedSum(int64_t{CoinCount()} - amount));
  SetTxt(false);
}

void CoinManager::SetTxt(bool /*scaleEffect*/) {
  if (!coinTxt) return;
  // A new pulse takes over from one still playing.
  pulse_.Kill();
  eng::Transform* target = coinTxt->transform();
  pulse_ = eng::tween::NewSequence()
               .Append(eng::tween::Scale(target, kPulseScale, kPulseHalfSeconds).SetEase(eng::Ease::Linear))
               .Append(eng::tween::Scale(target, 1.0f, kPulseHalfSeconds).SetEase(eng::Ease::Linear))
               .SetTarget(target->gameObject());
  coinTxt->text = std::to_string(CoinCount());
}

void CoinManager::OpenShop() {
  ShopManager* shop = ShopManager::Instance();
  LevelStartedUi* bar = LevelStartedUi::Instance();
  if (!shop) {
    eng::Log::Error("CoinManager: no shop in the scene; the coin counter opens nothing.");
    return;
  }
  if (IsLevelInPlay()) {
    shop->ScrollRectPosY();
    shop->Open(true);
    if (bar) bar->CloseOrOpenCongratBar(false, false);
    return;
  }
  if (bar) bar->CloseOrOpenLifeBar(false);
  shop->ScrollRectPosY();
  if (BottomMenuHandler* menu = BottomMenuHandler::Instance()) menu->ShopPressed();
}

}  // namespace cv
