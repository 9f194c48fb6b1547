// One engine frame at the busiest the board gets: 1,000 running moves (one
// per object) while 200 components each hold a sequence waiting on a long
// wait. The same frame without the moves shows the tween stage's share.
// Goal: under 0.2 ms per frame in a release build.
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kMovingObjects = 1000;
constexpr int kWaitingSequences = 200;

// Waits for ever, in long waits, as a rule step parked between moves does.
class ParkedSequence : public eng::Component {
 public:
  void Start() override { StartCoroutine(WaitLong()); }

 private:
  static eng::Co WaitLong() {
    for (;;) co_await eng::Wait{1000};
  }
};

void BuildScene(bool withMoves) {
  for (int i = 0; i < kMovingObjects; ++i) {
    eng::Transform* nut = eng::NewGameObject("Nut")->transform();
    // Long enough never to end while the benchmark runs.
    if (withMoves) eng::tween::Move(nut, {1, static_cast<float>(i), 2}, 1e7).SetEase(eng::Ease::InOutSine);
  }
  for (int i = 0; i < kWaitingSequences; ++i) eng::NewGameObject("Bolt")->AddComponent<ParkedSequence>();
}

void RunFrames(benchmark::State& state, bool withMoves) {
  eng::Engine engine;
  BuildScene(withMoves);
  engine.Frame(kFrame);  // starts the sequences and takes the moves' first step
  for (auto _ : state) engine.Frame(kFrame);
  state.counters["tweens"] = static_cast<double>(engine.Tweens().ActiveCount());
}

void BM_FrameWith1000MovesAnd200WaitingSequences(benchmark::State& state) { RunFrames(state, true); }
void BM_FrameWith200WaitingSequencesOnly(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_FrameWith1000MovesAnd200WaitingSequences)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith200WaitingSequencesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
