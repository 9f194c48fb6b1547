/*
 * Runs the adverts facade on a virtual clock against a local client and scripted outcomes, and
 * collects what a test needs to judge a request. The constructor installs the clients, StartScene
 * then builds the facade and the overlay, and only after that may a test request an advert.
 * Results come back through a callback into the fixture, through the analytics records and through
 * the stored time of the last interstitial.
 */
#include "ads_scene.h"

#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/level/level_manager.h"
#include "game/scene/ad_overlay_screen.h"
#include "game/scene/ads_content.h"
#include "game/services/ads_manager.h"
#include "game/services/ads_system.h"
#include "game/services/publisher/ad_overlay.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher/local_ads_client.h"
#include "game/services/publisher/scripted_outcomes.h"
#include "game/services/publisher_services.h"

namespace cv {
namespace {

// A fixed starting time makes stored times independent of the machine's own clock. The engine
// takes ownership of the clock.
eng::EngineConfig VirtualClock() {
  eng::EngineConfig config;
  config.clock = std::make_unique<eng::VirtualWallClock>(eng::TicksFromLocal(2026, 1, 1, 12, 0, 0));
  return config;
}

}  // namespace

// The fixture keeps its own share of each client, so a test can still change readiness or queue
// outcomes after the services have been given them.
AdsSceneTest::AdsSceneTest() : engine(VirtualClock()) {
  engine.GetPrefs().SetInt(kLevelNumberKey, kLevelNumber);
  analytics = std::make_shared<JsonlAnalyticsClient>("");
  client = std::make_shared<LocalAdsClient>();
  scripted = std::make_shared<ScriptedOutcomes>();
  PublisherServices::Current().analytics = analytics;
  PublisherServices::Current().ads = client;
  ScriptedOutcomes::Current() = scripted;
}

void AdsSceneTest::StartScene() {
  scene::BuildAdsSystem();
  scene::BuildAdOverlay();
  engine.Frame(1.0 / 60);
  // Null until here, so the request helpers must not be called before StartScene.
  ads = AdsSystem::Instance()->adsManager;
}

// Even 600 s is a single step. Anything that needs several frames to progress has to be driven
// with RunFrames.
void AdsSceneTest::RunSeconds(double seconds) { engine.Frame(seconds); }

void AdsSceneTest::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60);
}

void AdsSceneTest::Tap(const std::string& uiName) {
  eng::GameObject* target = engine.Ui().FindByName(uiName);
  ASSERT_NE(target, nullptr) << uiName;
  const eng::Vec2 at = target->GetComponent<eng::RectTransform>()->ScreenCenter();
  engine.GetInput().FeedPointer(true, at);
  engine.Frame(1.0 / 60);
  engine.GetInput().FeedPointer(false, at);
  engine.Frame(1.0 / 60);
}

void AdsSceneTest::RequestRewarded(const std::string& placement) {
  // The callback writes into the fixture, which must outlive the request. A new request does not
  // clear the earlier result, so rewardedCalls tells whether another one arrived.
  ads->ShowRewardedAd(RewardedAdCategory::Other, RewardSource::NormalLevel, placement, [this](bool result) {
    rewarded = result;
    ++rewardedCalls;
  });
}

void AdsSceneTest::RequestInterstitial() { ads->InterstitialShow(InterstitialSource::InLevel, "inter_get_coin"); }

// Before the overlay has been built there is no instance, and the answer is false.
bool AdsSceneTest::OverlayPlaying() const { return AdOverlay::Instance() && AdOverlay::Instance()->IsPlaying(); }

std::vector<std::string> AdsSceneTest::EventNames() const {
  std::vector<std::string> names;
  for (const AnalyticsRecord& record : analytics->Records()) names.push_back(record.name);
  return names;
}

// Goes through all the records so that the last match wins; a later event without a source clears
// an earlier one. The result is empty both for no such event and for an event without the
// parameter. Every match is also checked for the one-based level, 4 + 1 = 5.
std::optional<std::string> AdsSceneTest::SourceOf(const std::string& eventName) const {
  std::optional<std::string> source;
  for (const AnalyticsRecord& record : analytics->Records()) {
    if (record.name != eventName) continue;
    EXPECT_EQ(record.level, kLevelNumber + 1) << eventName;
    const auto found = record.params.find("source");
    source =
        found == record.params.end() ? std::nullopt : std::optional<std::string>(std::get<std::string>(found->second));
  }
  return source;
}

// Zero stands for no stored time.
int64_t AdsSceneTest::StoredFrequencyTicks() const { return AdsManager::GetLongData(AdsManager::kFrequencyKey, 0); }

}  // namespace cv
