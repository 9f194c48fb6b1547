/*
 * Supplies what sets this popup apart from its twin: its advert source, its purchase events, and
 * closing after a rewarded life only at the maximum.
 */
#include "game/economy/life_refill.h"

#include "game/services/ads_system.h"
#include "game/services/analytics_manager.h"

namespace cv {

RewardSource LifeRefill::AdvertSource() const { return RewardSource::LiveEvent; }

void LifeRefill::SendPurchaseEvents() const {
  const int level = AnalyticsManager::EventLevel();
  AnalyticsManager::Event("life_refilled", level);
  AnalyticsManager::Event("heart_refill_purchased", level);
}

void LifeRefill::OnRewardedLife(bool atMax) {
  if (atMax) Close();
}

}  // namespace cv
