#pragma once
#include "engine/core/singleton.h"

namespace eng {
class GameObject;
}

namespace cv {

// The space kept for the banner advert, given up once no-ads is owned.
class Banner : public eng::Singleton<Banner> {
 public:
  eng::GameObject* bannerObject = nullptr;

  // Also when no-ads is bought.
  void CheckBanner();

 protected:
  void OnStartEvent() override { CheckBanner(); }
};

}  // namespace cv
