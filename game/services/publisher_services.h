#pragma once
#include <memory>

#include "engine/app/engine.h"

namespace cv {

class AdsClient;
class AnalyticsClient;

// The publisher's clients for one run, made ready by the start-up scene
// before the game scene loads. Null entries mean "not ready": callers skip.
struct PublisherServices {
  std::shared_ptr<AnalyticsClient> analytics;
  std::shared_ptr<AdsClient> ads;

  static PublisherServices& Current() { return eng::Engine::Current().GetProcess().Get<PublisherServices>(); }
};

}  // namespace cv
