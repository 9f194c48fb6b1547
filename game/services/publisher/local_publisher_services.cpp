/*
 * Fills the empty entries of the process's PublisherServices with local clients, keeping those
 * already there.
 */
#include "game/services/publisher/local_publisher_services.h"

#include "engine/app/engine.h"
#include "game/services/publisher/jsonl_analytics_client.h"
#include "game/services/publisher/local_ads_client.h"
#include "game/services/publisher_services.h"

namespace cv {

void ReadyLocalPublisherServices(eng::Engine& engine) {
  PublisherServices& services = engine.GetProcess().Get<PublisherServices>();
  if (!services.analytics) {
    const std::filesystem::path& dataDir = engine.DataDir();
    // An empty folder is passed on as it is; joined with the name it would become a file in the
    // working directory.
    services.analytics = std::make_shared<JsonlAnalyticsClient>(dataDir.empty() ? dataDir : dataDir / "events.jsonl");
  }
  if (!services.ads) services.ads = std::make_shared<LocalAdsClient>();
}

}  // namespace cv
