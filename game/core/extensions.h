#pragma once
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/random.h"

namespace cv {

// The generator behind Extensions::Shuffle. It is apart from the engine's
// level-seeded generator so that shuffling praise sprites or boosters never
// shifts the random stacks a level deals; it lives for the whole run.
struct ExtensionsStatics {
  eng::Random rng;
};

class Extensions {
 public:
  // In-place Fisher-Yates shuffle drawn from rng().
  template <class T>
  static void Shuffle(std::vector<T>& list);

  static eng::Random& rng() { return eng::Engine::Current().GetProcess().Get<ExtensionsStatics>().rng; }
};

}  // namespace cv
