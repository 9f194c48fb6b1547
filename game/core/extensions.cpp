/*
 * Gives shuffles a generator kept in the process's statics and seeded once from clock ticks.
 */
#include "game/core/extensions.h"

#include <cstdint>

#include "engine/app/engine.h"

namespace cv {
namespace {

// Folds the high half into the low one, so both shape the 32-bit seed.
int32_t SeedFromTicks(int64_t ticks) {
  const auto bits = static_cast<uint64_t>(ticks);
  return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
}

}  // namespace

eng::Random& Extensions::rng() {
  eng::Engine& engine = eng::Engine::Current();
  auto& statics = engine.GetProcess().Get<ExtensionsStatics>();
  if (!statics.seeded) {
    statics.rng.InitState(SeedFromTicks(engine.Wall().NowTicks()));
    statics.seeded = true;
  }
  return statics.rng;
}

}  // namespace cv
