#pragma once

namespace eng {
class Engine;
}

namespace cv {

// Makes the local stand-ins of the publisher's clients ready for this run
// (PublisherServices::Current()). Analytics go to events.jsonl in the
// engine's data folder; without a data folder they are only kept in memory.
// Adverts play in the scene's advert overlay (LocalAdsClient).
// Does nothing for a client that is already ready.
void ReadyLocalPublisherServices(eng::Engine& engine);

}  // namespace cv
