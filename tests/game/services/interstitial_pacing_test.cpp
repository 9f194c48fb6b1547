/*
 * Checks when an interstitial may show: not before 600 s of run time, and not within 120 s of the
 * stored time of the last one. The tests move the virtual clock to either side of these limits,
 * make a request and look at the overlay and the stored time. A finished rewarded advert moves the
 * stored time as well, and scripted outcomes can stand in for the client's answer.
 */
#include <gtest/gtest.h>

#include "ads_scene.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "game/economy/no_ads_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/publisher/local_ads_client.h"
#include "game/services/publisher/scripted_outcomes.h"

namespace cv {
namespace {

struct PacingCase {
  const char* name;
  double runSeconds;                   // since the application started
  // Only a case with a value writes the preference; the others leave the key missing.
  std::optional<double> lastAdBefore;  // seconds before the request; none stored when empty
  bool noAds;
  bool clientReady;
  bool shown;
  bool storesNow;  // the request stores its time, whether or not one shows
};

class InterstitialPacingTest : public AdsSceneTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(InterstitialPacingTest, ShowsOnlyAfterTheFirstDelayAndTheFrequency) {
  const PacingCase& c = GetParam();
  StartScene();
  // StartScene has already used a frame, so that time is taken off to land on the limit itself:
  // 600 must count as reached.
  RunSeconds(c.runSeconds - eng::Time::UnscaledSeconds());
  // No frame runs between this reading and the request, so the stored ticks can be compared
  // exactly.
  const int64_t now = eng::Time::NowTicks();
  const int64_t stored =
      c.lastAdBefore ? now - static_cast<int64_t>(*c.lastAdBefore * eng::kTicksPerSecond) : int64_t{0};
  if (c.lastAdBefore) AdsManager::SetLongData(AdsManager::kFrequencyKey, stored);
  engine.GetPrefs().SetInt(NoAdsManager::kStateKey, c.noAds ? 1 : 0);
  client->interstitialReady = c.clientReady;

  RequestInterstitial();
  EXPECT_EQ(OverlayPlaying(), c.shown);
  // A refused request must leave the old time alone, or repeated requests would keep pushing the
  // next advert away.
  EXPECT_EQ(StoredFrequencyTicks(), c.storesNow ? now : stored);
  EXPECT_EQ(engine.GetPrefs().GetInt(AdsManager::kNoAdsPopUpShownKey, 0), c.shown ? 1 : 0);
}

// The pairs 599.5 and 600, and 119 and 120, show that both limits are inclusive. The last case
// shows nothing yet still stores the time, because the pacing had already allowed the request.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialPacingTest,
    ::testing::Values(PacingCase{"BeforeTheFirstDelayWhateverIsStored", 599.5, std::nullopt, false, true, false, false},
                      PacingCase{"AtTheFirstDelay", 600, std::nullopt, false, true, true, true},
                      PacingCase{"SoonerThanTheFrequency", 900, 119, false, true, false, false},
                      PacingCase{"AtTheFrequency", 900, 120, false, true, true, true},
                      PacingCase{"NoAdsOwned", 900, std::nullopt, true, true, false, false},
                      PacingCase{"ClientNotReadyStillStoresTheTime", 900, 300, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialPacingTest, FinishedRewardedAdvertPostponesTheNextByTheFrequency) {
  StartScene();
  RunSeconds(700);
  scripted->rewarded.push_back(RewardedOutcome::Finished);
  RequestRewarded();
  // The scripted result arrives within the request, with no frame run. An empty result would fail
  // here too.
  ASSERT_EQ(rewarded, true);
  RunSeconds(119);
  RequestInterstitial();
  EXPECT_FALSE(OverlayPlaying());
  // Completes the 120 s since the rewarded advert; the refused request at 119 s must not have
  // restarted the count.
  RunSeconds(1);
  RequestInterstitial();
  EXPECT_TRUE(OverlayPlaying());
}

TEST_F(InterstitialPacingTest, ScriptedReadyInterstitialResolvesWithoutTheOverlay) {
  StartScene();
  RunSeconds(600);
  scripted->interstitial.push_back(InterstitialAvailability::Ready);
  RequestInterstitial();
  EXPECT_FALSE(OverlayPlaying());
  // The scripted outcome is used up by the request even though nothing appears on screen.
  EXPECT_TRUE(scripted->interstitial.empty());
  EXPECT_EQ(StoredFrequencyTicks(), eng::Time::NowTicks());
}

TEST_F(InterstitialPacingTest, ScriptedNoneRefusesOneRequestOnly) {
  StartScene();
  RunSeconds(600);
  scripted->interstitial.push_back(InterstitialAvailability::None);
  RequestInterstitial();
  EXPECT_FALSE(OverlayPlaying());
  // A full 120 s keeps pacing out of the way, so the second request depends only on the script
  // being used up.
  RunSeconds(120);
  RequestInterstitial();
  EXPECT_TRUE(OverlayPlaying());
}

TEST_F(InterstitialPacingTest, StoredTimeIsDecimalTextAndUnreadableTextReadsAsZero) {
  StartScene();
  // Eighteen digits are too many for a 32-bit integer or for an exact double, so the last digits,
  // 123, would show any rounding.
  AdsManager::SetLongData(AdsManager::kFrequencyKey, 638'000'000'000'000'123);
  EXPECT_EQ(engine.GetPrefs().GetString(AdsManager::kFrequencyKey), "638000000000000123");
  engine.GetPrefs().SetString(AdsManager::kFrequencyKey, "soon");
  EXPECT_EQ(StoredFrequencyTicks(), 0);
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Warning, "\"adFrequency\" holds \"soon\""));
}

}  // namespace
}  // namespace cv
