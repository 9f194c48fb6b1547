#include "game/scene/ads_content.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/no_ads_manager.h"
#include "game/scene/scene_ui.h"
#include "game/services/ads_manager.h"
#include "game/services/ads_system.h"
#include "game/services/banner.h"

namespace cv::scene {
namespace {

constexpr int kBannerSortingOrder = 26;
// The bottom menu rests this high above the banner's space.
constexpr float kBannerHeight = 262;

}  // namespace

void BuildAdsSystem() {
  eng::GameObject* object = eng::NewGameObject("AdsSystem");
  auto* system = object->AddComponent<AdsSystem>();
  system->adsManager = object->AddComponent<AdsManager>();
  system->noAdsManager = object->AddComponent<NoAdsManager>();

  // The publisher's client draws the banner itself; the scene keeps its
  // place free, and gives it up once no-ads is owned.
  eng::Canvas* canvas = NewScreenCanvas("Banner", kBannerSortingOrder);
  auto* banner = canvas->gameObject()->AddComponent<Banner>();
  banner->bannerObject =
      NewRect("Banner.bannerObject", canvas->transform(), {1080, kBannerHeight}, {0, 0}, kBottom)->gameObject();
}

}  // namespace cv::scene
