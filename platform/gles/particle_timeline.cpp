/*
 * Remembers when the latest play of a particle system started and stopped, on the caller's clock
 * and keyed by instance id. Observe marks an entry as seen; Sweep drops unmarked entries and
 * clears the marks, so it belongs after a frame's Observe calls.
 */
#include "platform/gles/particle_timeline.h"

#include <limits>

namespace gles {

std::optional<ParticleTimeline::Span> ParticleTimeline::Observe(const eng::ParticleSystem& system, double now) {
  if (system.PlayCount() == 0) return std::nullopt;
  Entry& entry = entries_[system.InstanceId()];
  entry.seen = true;
  if (entry.playCount != system.PlayCount()) {
    entry.playCount = system.PlayCount();
    // The start is dated back: first observed at 10 with 0.5 seconds played, it becomes 9.5. An
    // infinite stop means still playing.
    entry.span.start = now - system.TimeSincePlay();
    entry.span.stop = std::numeric_limits<double>::infinity();
  }
  // The engine's clock of a play stops with it, so it tells when it stopped.
  if (!system.IsPlaying() && entry.span.stop == std::numeric_limits<double>::infinity())
    entry.span.stop = entry.span.start + system.TimeSincePlay();
  return entry.span;
}

void ParticleTimeline::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.seen) {
      it = entries_.erase(it);
    } else {
      it->second.seen = false;
      ++it;
    }
  }
}

}  // namespace gles
