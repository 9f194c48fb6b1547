#pragma once
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace cv {

// The generator behind Extensions::Shuffle. It is apart from the engine's
// level-seeded generator so that shuffling praise sprites or boosters never
// shifts the random stacks a level deals; it lives for the whole run.
struct ExtensionsStatics {
  eng::Random rng;
  bool seeded = false;
};

class Extensions {
 public:
  // In-place Fisher-Yates shuffle drawn from rng(): every order is equally likely.
  template <class T>
  static void Shuffle(std::vector<T>& list);

  // Seeded once per run from the engine's wall clock at its first use, so
  // shuffles differ between runs of the game yet repeat exactly in a run on
  // the virtual clock (the simulator, tests).
  static eng::Random& rng();
};

template <class T>
void Extensions::Shuffle(std::vector<T>& list) {
  eng::Random& random = rng();
  for (int n = static_cast<int>(list.size()); n > 1;) {
    --n;
    const int k = random.Range(0, n + 1);
    using std::swap;
    swap(list[k], list[n]);
  }
}

}  // namespace cv
