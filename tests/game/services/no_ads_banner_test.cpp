/*
 * Checks how owning the no-ads purchase, the banner and the purchase event hang together when the
 * ads scene starts and while it runs. Ownership is either stored in the prefs before the scene
 * starts or applied afterwards through the managers, and the tests then look at the client, the
 * banner object and the sent events.
 */
#include <gtest/gtest.h>

#include "ads_scene.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/economy/no_ads_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/ads_system.h"
#include "game/services/banner.h"
#include "game/services/publisher/local_ads_client.h"
#include "game/services/publisher/scripted_outcomes.h"

namespace cv {
namespace {

using Names = std::vector<std::string>;

TEST_F(AdsSceneTest, ClientReadyShowsTheBannerWithoutNoAds) {
  StartScene();
  EXPECT_TRUE(AdsManager::IsInitialized());
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Info, "PellagoAdsSdkInitialized"));
  EXPECT_TRUE(client->IsBannerShown());
  EXPECT_TRUE(Banner::Instance()->bannerObject->ActiveSelf());
}

TEST_F(AdsSceneTest, NoAdsOwnedHidesTheBannerAndSendsNoSecondPurchaseEvent) {
  // Both keys must be stored before the scene starts, since that is when they are applied. The
  // second marks the event as already sent, which is why no event is expected.
  engine.GetPrefs().SetInt(NoAdsManager::kStateKey, 1);
  engine.GetPrefs().SetInt(NoAdsManager::kEventSentKey, 1);
  StartScene();
  EXPECT_FALSE(client->IsBannerShown());
  EXPECT_FALSE(Banner::Instance()->bannerObject->ActiveSelf());
  EXPECT_EQ(EventNames(), Names{});
}

TEST_F(AdsSceneTest, NoAdsAppliedSendsItsEventOnceWhicheverPathComesFirst) {
  StartScene();
  AdsSystem* system = AdsSystem::Instance();
  // Two routes to the same state run back to back, and the event must still be sent a single time.
  system->noAdsManager->CloseBannerAndInter();
  ads->BannerHide();
  EXPECT_EQ(engine.GetPrefs().GetInt(NoAdsManager::kStateKey, 0), 1);
  EXPECT_FALSE(client->IsBannerShown());
  EXPECT_FALSE(Banner::Instance()->bannerObject->ActiveSelf());
  EXPECT_EQ(EventNames(), Names{"NoAds_Purchased"});
}

TEST_F(AdsSceneTest, ClientInitialisesOncePerRunAndEachSceneTakesTheResults) {
  StartScene();
  // Removes the first scene's ads system and lets a frame pass before the second scene is built.
  // The log is cleared afterwards, so an initialisation message found later could only come from
  // the second start.
  eng::Destroy(AdsSystem::Instance()->gameObject());
  RunFrames(1);
  eng::Log::ClearCapture();
  StartScene();
  EXPECT_FALSE(eng::Log::Contains(eng::LogLevel::Info, "PellagoAdsSdkInitialized"));
  scripted->rewarded.push_back(RewardedOutcome::Finished);
  RequestRewarded();
  EXPECT_EQ(rewarded, true);
  EXPECT_EQ(EventNames(), (Names{"rw_ad_shown", "rw_ad_completed"}));
}

}  // namespace
}  // namespace cv
