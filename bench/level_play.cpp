// Real play through the simulator, in a release build:
//
// - FrameDuringLongTransferChain: the cost of one whole engine frame on the
//   busiest shipped level (level id 12, sixteen bolts) while one placement
//   sets off a chain of transfers across the board. Goal: under 0.2 ms, 2 %
//   of a 60 Hz frame.
// - SimSecondsPerCpuSecond: seconds of play the simulator runs per second of
//   CPU over the recorded winning play of that level, from the launch to the
//   win. Goal: at least 1,000.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/script_runner.h"
#include "engine/app/engine.h"
#include "engine/prefs/prefs.h"
#include "game/board/level_save_keys.h"
#include "game/core/int_array_pref.h"
#include "game/core/level_pref_key.h"

namespace {

const std::filesystem::path kWinningPlay = CORVALLE_SOURCE_DIR "/tests/sim/scripts/level_012_win.sim";
constexpr int kBusiestLevelId = 12;
constexpr int kBusiestLevelNumber = 11;  // its place in the shipped funnel

// A saved game of level id 12 whose bolts lie on one path through all
// sixteen cells, each holding its own colour under the colour of the bolt
// before it; the first bolt is empty and the left slot offers that bolt's
// colour. Placed there, it draws the next bolt's top nut over, which bares
// that bolt's own colour for the one after it, and so on along the path:
// about fifteen transfers over eleven seconds.
struct SavedBolt {
  int prefsId;
  std::vector<int32_t> nuts;
};
const std::vector<SavedBolt> kChainBoard = {
    {0, {}},      {1, {1, 0}},  {2, {2, 1}},  {4, {3, 2}},  {3, {1, 3}},  {6, {0, 1}},
    {7, {4, 0}},  {5, {0, 4}},  {8, {1, 0}},  {10, {2, 1}}, {15, {0, 2}}, {13, {2, 0}},
    {12, {3, 2}}, {11, {1, 3}}, {14, {2, 1}}, {9, {0, 2}},
};
constexpr int kFirstColour = 0;
constexpr int kLeftSlot = 0, kCenterSlot = 1, kRightSlot = 2;
constexpr int kChainFrames = 12 * 60;

std::unique_ptr<sim::ScriptRunner> NewRunner(std::ostream& sink) {
  return std::make_unique<sim::ScriptRunner>(sim::SimOptions{}, sink, sink);
}

bool RunLines(sim::ScriptRunner& runner, std::istream& lines) {
  return runner.Run(lines).exitCode == sim::kExitOk;
}

bool RunLines(sim::ScriptRunner& runner, const std::string& lines) {
  std::istringstream in(lines);
  return RunLines(runner, in);
}

void StoreChainBoard() {
  eng::Prefs& prefs = eng::Engine::Current().GetPrefs();
  prefs.SetInt(cv::LevelSaveKeys::SavedLevelId(), kBusiestLevelId);
  for (const SavedBolt& bolt : kChainBoard) {
    cv::IntArrayPref::Set(cv::LevelSaveKeys::BoltNuts(bolt.prefsId), bolt.nuts);
    prefs.SetInt(cv::LevelSaveKeys::InitialNutsChanged(bolt.prefsId), 1);
  }
  cv::IntArrayPref::Set(cv::LevelSaveKeys::SlotStack(kLeftSlot), {kFirstColour});
  cv::IntArrayPref::Set(cv::LevelSaveKeys::SlotStack(kCenterSlot), {});
  cv::IntArrayPref::Set(cv::LevelSaveKeys::SlotStack(kRightSlot), {});
  prefs.SetInt(cv::LevelPrefKey::ForLevel("currentNutCount"), 1);
  prefs.SetInt(cv::LevelPrefKey::ForLevel("currentLevelDesignIndex"), 99);  // the spawn sequence used up
}

// The chain board on screen, the first stack dropped onto the empty bolt.
bool StartChain(sim::ScriptRunner& runner) {
  const std::string opening = "pref LevelNumber int " + std::to_string(kBusiestLevelNumber) +
                              "\nremote life_system_like_hexa true\nlaunch\nwait 3\n";
  if (!RunLines(runner, opening)) return false;
  StoreChainBoard();
  return RunLines(runner, "tap ui:UILevelHandler.playBtn\nwait 5\ndrag slot:left bolt:0\n");
}

void FrameDuringLongTransferChain(benchmark::State& state) {
  std::ostringstream sink;
  std::unique_ptr<sim::ScriptRunner> runner;
  for (auto _ : state) {
    state.PauseTiming();
    runner.reset();
    sink.str({});
    runner = NewRunner(sink);
    if (!StartChain(*runner)) {
      state.SkipWithError("the chain board did not start");
      break;
    }
    state.ResumeTiming();
    for (int frame = 0; frame < kChainFrames; ++frame) runner->Platform().RunFrame();
  }
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kChainFrames,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameDuringLongTransferChain)->Unit(benchmark::kMillisecond);

void SimSecondsPerCpuSecond(benchmark::State& state) {
  std::ifstream file(kWinningPlay);
  std::ostringstream text;
  text << file.rdbuf();
  std::ostringstream sink;
  std::unique_ptr<sim::ScriptRunner> runner;
  double playSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    runner.reset();
    sink.str({});
    runner = NewRunner(sink);
    state.ResumeTiming();
    if (!RunLines(*runner, text.str())) {
      state.SkipWithError("the recorded play did not run");
      break;
    }
    playSeconds += runner->Platform().SecondsSinceLaunch();
  }
  state.counters["play_s_per_cpu_s"] = benchmark::Counter(playSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(SimSecondsPerCpuSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
