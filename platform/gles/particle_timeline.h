#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/render/particle_system.h"

namespace gles {

// When each effect began and stopped, in scaled seconds. The engine keeps
// only the play state; the particles emitted before a stop fly on, so the
// renderer remembers the span of each play.
class ParticleTimeline {
 public:
  struct Span {
    double start = 0;
    double stop = 0;  // emission ends here (the stop, or the end of a cycle)
  };

  // The span of the effect's latest play at `now`; none if it never played.
  std::optional<Span> Observe(const eng::ParticleSystem& system, double now);
  // Forgets the effects not observed since the last call.
  void Sweep();

 private:
  struct Entry {
    int playCount = 0;
    Span span;
    bool seen = false;
  };
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace gles
