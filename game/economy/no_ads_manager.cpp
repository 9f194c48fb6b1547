/*
 * Records no-ads ownership in the preferences and brings the screen into line with it.
 * CloseBannerAndInter does both at the moment of purchase, while Start hides the offer again in
 * later scenes from the stored flag. Calling CloseBannerAndInter repeatedly applies the visible
 * changes again but sends the event once.
 */
#include "game/economy/no_ads_manager.h"

#include "engine/app/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/bottom_menu_handler.h"
#include "game/screens/level_started_ui.h"
#include "game/services/ads_client.h"
#include "game/services/analytics_manager.h"
#include "game/services/banner.h"
#include "game/services/publisher_services.h"

namespace cv {
namespace {

eng::Prefs& Prefs() { return eng::Engine::Current().GetPrefs(); }

void HideNoAdsOffer() {
  LevelStartedUi* bar = LevelStartedUi::Instance();
  if (bar && bar->noAdsParent) bar->noAdsParent->gameObject()->SetActive(false);
}

}  // namespace

bool NoAdsManager::IsOwned() { return Prefs().GetInt(kStateKey, 0) == 1; }

void NoAdsManager::Start() {
  if (IsOwned()) HideNoAdsOffer();
}

void NoAdsManager::CloseBannerAndInter() {
  HideNoAdsOffer();
  // Stored before the banner and the menu are called, so that IsOwned() already answers true to
  // whatever they run.
  Prefs().SetInt(kStateKey, 1);
  if (Banner* banner = Banner::Instance()) banner->CheckBanner();
  if (BottomMenuHandler* menu = BottomMenuHandler::Instance()) menu->SetAnchorPos();
  // The client directly: the facade's BannerHide comes back here.
  if (AdsClient* ads = PublisherServices::Current().ads.get()) ads->HideBanner();
  HideNoAdsOffer();
  if (Prefs().GetInt(kEventSentKey, 0) != 0) return;
  AnalyticsManager::Event("NoAds_Purchased", AnalyticsManager::EventLevel());
  Prefs().SetInt(kEventSentKey, 1);
}

}  // namespace cv
