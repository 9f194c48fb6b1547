/*
 * Hides the banner's object once no-ads is owned; nothing here shows it again.
 */
#include "game/services/banner.h"

#include "engine/scene/game_object.h"
#include "game/economy/no_ads_manager.h"

namespace cv {

void Banner::CheckBanner() {
  if (bannerObject && NoAdsManager::IsOwned()) bannerObject->SetActive(false);
}

}  // namespace cv
