/*
 * Checks how a rewarded advert request ends: by a scripted outcome that answers at once, by the
 * overlay that plays when no outcome is queued, or by a refusal when adverts are switched off.
 * Each path is judged by the reward answer and the events sent, and most also by whether the
 * overlay is playing.
 */
#include <gtest/gtest.h>

#include "ads_scene.h"
#include "engine/core/time.h"
#include "game/screens/open_screens.h"
#include "game/services/ads_manager.h"
#include "game/services/publisher/local_ads_client.h"
#include "game/services/publisher/scripted_outcomes.h"

namespace cv {
namespace {

using Names = std::vector<std::string>;

// One scripted outcome with what must follow from it. Only Finished gives the reward and postpones
// interstitials, and Unavailable sends no event at all.
struct ScriptedCase {
  const char* name;
  RewardedOutcome outcome;
  bool rewarded;
  Names events;
  bool postponesInterstitials;
};

class ScriptedRewardedTest : public AdsSceneTest, public ::testing::WithParamInterface<ScriptedCase> {};

TEST_P(ScriptedRewardedTest, ResolvesAtOnceWithoutTheOverlay) {
  const ScriptedCase& c = GetParam();
  StartScene();
  scripted->rewarded.push_back(c.outcome);
  RequestRewarded("rw_life_refilled");
  EXPECT_EQ(rewarded, c.rewarded);
  EXPECT_EQ(rewardedCalls, 1);
  EXPECT_FALSE(OverlayPlaying());
  EXPECT_TRUE(scripted->rewarded.empty());
  EXPECT_EQ(EventNames(), c.events);
  // Unavailable has an empty list, and calling back() on an empty vector is undefined, so the
  // source is checked only when an event was sent.
  if (!c.events.empty()) {
    EXPECT_EQ(SourceOf(c.events.back()), "rw_life_refilled");
  }
  EXPECT_EQ(ads->currentAdSource, "rw_life_refilled");
  // A postponement stores the current tick count, and the other outcomes must leave the value at
  // 0. The exact match relies on the clock standing still between the request and this check.
  EXPECT_EQ(StoredFrequencyTicks(), c.postponesInterstitials ? eng::Time::NowTicks() : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptedRewardedTest,
    ::testing::Values(
        ScriptedCase{"Finished", RewardedOutcome::Finished, true, {"rw_ad_shown", "rw_ad_completed"}, true},
        ScriptedCase{"Skipped", RewardedOutcome::Skipped, false, {"rw_ad_shown", "rw_ad_skipped"}, false},
        ScriptedCase{"Failed", RewardedOutcome::Failed, false, {"rw_ad_failed"}, false},
        ScriptedCase{"Unavailable", RewardedOutcome::Unavailable, false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Requests an advert with an empty script, so each test begins with the overlay already playing.
class RewardedOverlayTest : public AdsSceneTest {
 protected:
  void SetUp() override {
    StartScene();
    RequestRewarded();
  }
};

TEST_F(RewardedOverlayTest, AdvertWithoutScriptedOutcomePlaysTheOverlay) {
  EXPECT_TRUE(OverlayPlaying());
  EXPECT_EQ(OpenScreens::Names(), Names{"ad"});
  EXPECT_EQ(EventNames(), Names{"rw_ad_shown"});
  EXPECT_FALSE(rewarded.has_value());
}

TEST_F(RewardedOverlayTest, ClosingBeforeTheEndSkips) {
  // One second before the end, so the close tap must count as a skip and answer false.
  RunSeconds(LocalAdsClient::kRewardedSeconds - 1);
  Tap("AdOverlay.closeBtn");
  EXPECT_FALSE(OverlayPlaying());
  EXPECT_EQ(rewarded, false);
  EXPECT_EQ(EventNames(), (Names{"rw_ad_shown", "rw_ad_skipped"}));
  EXPECT_EQ(SourceOf("rw_ad_skipped"), "rw_double_coin");
  EXPECT_EQ(OpenScreens::Names(), Names{});
}

TEST_F(RewardedOverlayTest, WatchingToTheEndFinishesOnce) {
  // Stops 0.1 s short of the end to show that no reward comes early. The seven frames that follow
  // carry the advert over the end.
  RunSeconds(LocalAdsClient::kRewardedSeconds - 0.1);
  EXPECT_TRUE(OverlayPlaying());
  EXPECT_FALSE(rewarded.has_value());
  RunFrames(7);
  EXPECT_FALSE(OverlayPlaying());
  EXPECT_EQ(rewarded, true);
  // Runs well past the end to catch a second answer or a second completion event.
  RunSeconds(10);
  EXPECT_EQ(rewardedCalls, 1);
  EXPECT_EQ(EventNames(), (Names{"rw_ad_shown", "rw_ad_completed"}));
}

TEST_F(RewardedOverlayTest, TappingTheAdvertReportsAClick) {
  Tap("AdOverlay.AdPressed");
  EXPECT_TRUE(OverlayPlaying());
  EXPECT_EQ(EventNames(), (Names{"rw_ad_shown", "rw_ad_tapped"}));
}

TEST_F(AdsSceneTest, AdvertsSwitchedOffAnswerFalseAtOnceAndSendNothing) {
  StartScene();
  // Set after the scene has started and before the request, so it is the request itself that finds
  // no advert.
  client->rewardedAvailable = false;
  RequestRewarded();
  EXPECT_EQ(rewarded, false);
  EXPECT_FALSE(OverlayPlaying());
  EXPECT_EQ(EventNames(), Names{});
}

}  // namespace
}  // namespace cv
