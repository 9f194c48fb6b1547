/*
 * Draws the returned lives as filled hearts and supplies this popup's advert source, purchase
 * events and handling of a rewarded life.
 */
#include "game/economy/out_of_lives.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/life_timer.h"
#include "game/services/ads_system.h"
#include "game/services/analytics_manager.h"

namespace cv {
namespace {
constexpr int kHeartSlots = 5;
}  // namespace

void OutOfLives::RefillHearts() {
  // The smallest of the three bounds the loop: 3 lives fill slots 0 to 2, 8 lives fill five, and a
  // shorter image list is never overrun.
  const int filled = std::min({LifeTimer::CurrentLifeCount(), kHeartSlots, static_cast<int>(liveImages.size())});
  for (int i = 0; i < filled; ++i)
    if (liveImages[i]) liveImages[i]->sprite = heartSprite;
}

RewardSource OutOfLives::AdvertSource() const { return RewardSource::NormalLevel; }

void OutOfLives::SendPurchaseEvents() const {
  const int level = AnalyticsManager::EventLevel();
  AnalyticsManager::Event("heart_refill_purchased", level);
  AnalyticsManager::Event("life_refilled", level);
}

void OutOfLives::OnRewardedLife(bool /*atMax*/) {
  RefillHearts();
  Close();
  if (rwBtn) rwBtn->interactable = true;
}

}  // namespace cv
