/*
 * Carries the game's advert requests to the advertising client and brings the results back. The
 * client's ready, click and shown callbacks are static, while the rewarded receiver is bound anew
 * by the facade of each scene. A rewarded request leaves its tag and callback in the facade until
 * the result arrives. Interstitials and finished rewarded adverts stamp the same stored time, so
 * either one holds back the next interstitial.
 */
#include "game/services/ads_manager.h"

#include <charconv>
#include <utility>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/prefs.h"
#include "game/economy/no_ads_manager.h"
#include "game/screens/pop_up_manager.h"
#include "game/services/ads_system.h"
#include "game/services/analytics_manager.h"
#include "game/services/publisher_services.h"
#include "game/services/remote_manager.h"

namespace cv {
namespace {

// Both are in seconds and apply only while there is no RemoteManager instance.
constexpr int kDefaultFirstDelay = 600;
constexpr int kDefaultFrequency = 120;

// Held by the engine's process, not by the facade, which is remade with each scene.
struct AdsManagerStatics {
  bool isInitialized = false;
};

AdsManagerStatics& Statics() { return eng::Engine::Current().GetProcess().Get<AdsManagerStatics>(); }
AdsClient* Client() { return PublisherServices::Current().ads.get(); }
eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }

// The facade of the scene now loaded, if it has one.
AdsManager* CurrentFacade() {
  AdsSystem* system = AdsSystem::Instance();
  return system ? system->adsManager : nullptr;
}

void SendRewardedEvent(const char* name, const std::string& source) {
  const EventParameters parameters{{"source", source}};
  AnalyticsManager::Event(name, AnalyticsManager::EventLevel(), &parameters);
}

// Null for a value the client does not define: nothing is done for it.
const char* RewardedEventName(RewardedResult result) {
  switch (result) {
    case RewardedResult::Finished:
      return "rw_ad_completed";
    case RewardedResult::Skipped:
      return "rw_ad_skipped";
    case RewardedResult::Failed:
      return "rw_ad_failed";
  }
  return nullptr;
}

}  // namespace

bool AdsManager::IsInitialized() { return Statics().isInitialized; }

void AdsManager::Start() {
  AdsClient* client = Client();
  if (!client) {
    eng::Log::Warning("AdsManager: the publisher's advertising client is not ready; no adverts this scene.");
    return;
  }
  // The facade is made anew with each scene, so the receiver is too.
  client->SetRewardedResultReceiver([self = eng::Ref<AdsManager>(this)](RewardedResult result) {
    if (self) self->RewardedAdResultCallback(result);
  });
  // The receiver above is needed in every scene; the rest is skipped once the client has reported
  // ready.
  if (Statics().isInitialized) return;
  client->Initialize(false);
  // Subscribing after Initialize loses nothing, as a client that is already ready tells a new
  // subscriber at once.
  client->OnInitialized(&AdsManager::OnPellagoAdsSdkInitialized);
  client->OnRewardedClicked(&AdsManager::OnRewardedVideoClicked);
  client->OnRewardedShown(&AdsManager::OnRewardedVideoShown);
}

void AdsManager::OnPellagoAdsSdkInitialized() {
  Statics().isInitialized = true;
  eng::Log::Info("PellagoAdsSdkInitialized");
  AdsClient* client = Client();
  if (client) client->LoadBanner(false);
  AdsManager* facade = CurrentFacade();
  // The facade is preferred because its BannerHide also applies no-ads to the scene; without one,
  // the client alone is told.
  if (NoAdsManager::IsOwned()) {
    if (facade)
      facade->BannerHide();
    else if (client)
      client->HideBanner();
  } else if (facade) {
    facade->BannerShow();
  } else if (client) {
    client->ShowBanner();
  }
}

void AdsManager::OnRewardedVideoClicked() { AnalyticsManager::Event("rw_ad_tapped", AnalyticsManager::EventLevel()); }
void AdsManager::OnRewardedVideoShown() { AnalyticsManager::Event("rw_ad_shown", AnalyticsManager::EventLevel()); }

void AdsManager::BannerShow() {
  if (AdsClient* client = Client()) client->ShowBanner();
}

void AdsManager::BannerShowEditor() { BannerShow(); }

void AdsManager::BannerHide() {
  if (AdsClient* client = Client()) client->HideBanner();
  AdsSystem* system = AdsSystem::Instance();
  if (system && system->noAdsManager) system->noAdsManager->CloseBannerAndInter();
}

// No-ads ownership is not checked here, so rewarded adverts stay open to players who own it.
void AdsManager::ShowRewardedAd(RewardedAdCategory category, RewardSource source, const std::string& adSource,
                                std::function<void(bool)> isRewarded) {
  currentAdSource = adSource;
  AdsClient* client = Client();
  if (!client || !client->IsRewardedAvailable()) {
    if (isRewarded) isRewarded(false);
    return;
  }
  // Stored before the client is asked, since the result may come back at once, inside
  // ShowRewarded.
  currentIsRewarded = std::move(isRewarded);
  client->ShowRewarded(category, source, adSource);
}

void AdsManager::RewardedAdResultCallback(RewardedResult result) {
  const char* event = RewardedEventName(result);
  if (!event) return;
  // Taken before the call, so a result delivered twice rewards once and a
  // receiver that asks for another advert keeps its new callback.
  const auto receiver = std::exchange(currentIsRewarded, {});
  SendRewardedEvent(event, currentAdSource);
  const bool rewarded = result == RewardedResult::Finished;
  // A finished advert restarts the interstitial wait: with a frequency of 120, one watched to its
  // end at second 1000 holds interstitials back until second 1120.
  if (rewarded) SetLongData(kFrequencyKey, eng::Time::NowTicks());
  if (receiver) receiver(rewarded);
}

// The placement tag names the request for the caller's records only: the
// client takes the source alone.
void AdsManager::InterstitialShow(InterstitialSource source, const std::string& /*adSource*/) {
  if (NoAdsManager::IsOwned()) return;
  const RemoteManager* remote = RemoteManager::Instance();
  const int firstDelay = remote ? remote->interFirstDelay : kDefaultFirstDelay;
  const int frequency = remote ? remote->interFrequency : kDefaultFrequency;
  if (static_cast<float>(eng::Time::UnscaledSeconds()) < static_cast<float>(firstDelay)) return;
  // Passing this check also stores the current time, so it comes after the no-ads and first-delay
  // tests, whose refusals then leave the running wait alone.
  if (!IsTimeCheck(frequency, kFrequencyKey)) return;
  AdsClient* client = Client();
  if (!client || !client->IsInterstitialReady()) return;
  client->ShowInterstitial(source);
  // The stored flag ties the no-ads offer to the first interstitial shown, and later ones return
  // here.
  if (Prefs().GetInt(kNoAdsPopUpShownKey, 0) != 0) return;
  Prefs().SetInt(kNoAdsPopUpShownKey, 1);
  if (PopUpManager* popups = PopUpManager::Instance()) popups->OpenNoAdsPopUp();
}

// A refusal leaves the stored time untouched, so asking often does not prolong the wait. With a
// delay of 120, 119 seconds elapsed fails and exactly 120 passes. A key never stored reads as 0,
// which makes the elapsed time count from tick zero.
bool AdsManager::IsTimeCheck(double delaySeconds, const std::string& key) {
  const int64_t now = eng::Time::NowTicks();
  const double elapsed = static_cast<double>(now - GetLongData(key, 0)) / static_cast<double>(eng::kTicksPerSecond);
  if (elapsed < delaySeconds) return false;
  SetLongData(key, now);
  return true;
}

int64_t AdsManager::GetLongData(const std::string& dataName, int64_t defaultValue) {
  const std::string text = Prefs().GetString(dataName, std::to_string(defaultValue));
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x" stops before the end and is refused, as are empty
  // text and a value too large for 64 bits. A missing key arrives as the default's own text and
  // parses without a warning.
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
  eng::Log::Warning("AdsManager: \"" + dataName + "\" holds \"" + text + "\", not a whole number; read as " +
                    std::to_string(defaultValue) + ".");
  return defaultValue;
}

void AdsManager::SetLongData(const std::string& dataName, int64_t data) {
  Prefs().SetString(dataName, std::to_string(data));
  Prefs().Save();
}

}  // namespace cv
