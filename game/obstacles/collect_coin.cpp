/*
 * Moves a coin with two chained tweens: a hop of random length, whose completion starts a
 * shrinking flight to the counter's icon, whose completion deactivates the object.
 */
#include "game/obstacles/collect_coin.h"

#include "engine/app/engine.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/coin_manager.h"

namespace cv {
namespace {

// Where the counter's own coin icon sits in the counter's rectangle.
constexpr eng::Vec2 kCounterIcon{-90, 0};
constexpr double kIntoCounterSeconds = 0.63;

}  // namespace

void CollectCoin::FirstMove(float x, float y) {
  if (!rectTransform) return;
  const float seconds = eng::Engine::Current().GetRandom().Range(0.5f, 1.0f);
  eng::tween::AnchorPos(rectTransform, {x, y}, seconds)
      .SetEase(eng::Ease::InOutBack)
      .OnComplete([self = eng::Ref<CollectCoin>(this)] {
        // This runs up to a second later, so the coin is reached through a Ref that is tested
        // first.
        if (self) self->FlyToCounter();
      });
}

void CollectCoin::FlyToCounter() {
  eng::tween::Scale(transform(), 0.666f, kIntoCounterSeconds).SetEase(eng::Ease::Linear);
  // Reparenting comes before the move so that kCounterIcon is measured from the counter; without a
  // CoinManager the coin keeps its old parent.
  if (CoinManager* coins = CoinManager::Instance()) transform()->SetParent(coins->transform());
  eng::tween::AnchorPos(rectTransform, kCounterIcon, kIntoCounterSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([coin = eng::Ref<eng::GameObject>(gameObject())] {
        if (coin) coin->SetActive(false);
      });
}

}  // namespace cv
