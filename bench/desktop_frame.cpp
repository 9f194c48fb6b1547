// One rendered frame of the busiest shipped level in a 540 x 960 window:
// the engine's frame, the draw (shadow map, lit meshes, sprites, particles,
// UI, text) and the buffer swap, on Mesa's software renderer under Xvfb,
// multisampled as the game draws (4 samples) and, for comparison, not (0).
// Time is the frame's wall time; CPU is the game's own thread: the engine,
// the renderer and the software renderer's work on that thread (its vertex
// shading among it, which a phone's GPU would do). process_cpu_ms adds the
// software renderer's rasteriser threads, a GPU's work everywhere else. Goal: game thread's CPU time,
// median under 8 ms in a release build.
//   xvfb-run -s "-screen 0 1080x1920x24" build/release/bench/bench_desktop_frame
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/sim/script_runner.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/ui_font_file.h"
#include "platform/desktop/window_host.h"
#include "platform/gles/renderer.h"

namespace {

const std::filesystem::path kContent = CORVALLE_CONTENT_DIR;

size_t CountObjects(const nlohmann::json& value) {
  size_t count = value.is_object() ? 1 : 0;
  if (value.is_structured())
    for (const auto& item : value) count += CountObjects(item);
  return count;
}

// The shipped level with the most scene objects, as the level number that
// plays it (its place in the shipped funnel).
int BusiestLevelNumber() {
  int busiestId = -1;
  size_t most = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "levels")) {
    std::ifstream file(entry.path());
    const nlohmann::json level = nlohmann::json::parse(file, nullptr, false);
    if (level.is_discarded() || !level.contains("level_id")) continue;
    const size_t objects = CountObjects(level["allObjects"]);
    if (objects > most) {
      most = objects;
      busiestId = level["level_id"].get<int>();
    }
  }
  std::ifstream remoteFile(kContent / "remote_config.json");
  const nlohmann::json funnel = nlohmann::json::parse(remoteFile)["level_funnel"]["values"];
  for (size_t i = 0; i < funnel.size(); ++i)
    if (funnel[i] == busiestId) return static_cast<int>(i);
  return 0;
}

struct Bench {
  std::unique_ptr<desktop::DesktopWindow> window;
  std::unique_ptr<gles::Renderer> renderer;
  std::filesystem::path dataDir;
  std::unique_ptr<sim::ScriptRunner> runner;
  std::ostringstream out, notes;
};

Bench* bench = nullptr;
int benchSamples = -1;

double ProcessCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool Open(int samples, std::string& why) {
  bench = new Bench;
  benchSamples = samples;
  bench->window = desktop::DesktopWindow::Open({}, &why);
  if (!bench->window) return false;
  bench->renderer = std::make_unique<gles::Renderer>(desktop::LoadUiFont(), samples);
  bench->dataDir = std::filesystem::temp_directory_path() / ("corvalle-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(bench->dataDir);
  sim::SimOptions options;
  options.dataDir = bench->dataDir;
  bench->runner = std::make_unique<sim::ScriptRunner>(options, bench->out, bench->notes, [](const std::filesystem::path& dir) {
    return std::make_unique<desktop::WindowHost>(*bench->window, *bench->renderer, dir);
  });
  const std::string level = std::to_string(BusiestLevelNumber());
  for (const std::string& line : {"pref LevelNumber int " + level, std::string("launch"), std::string("wait 3"),
                                 std::string("tap ui:UILevelHandler.playBtn"), std::string("wait 6.5")}) {
    const sim::RunOutcome outcome = bench->runner->RunLine(line);
    if (outcome.exitCode != sim::kExitOk) {
      why = outcome.message;
      return false;
    }
  }
  std::cerr << "bench_desktop_frame: level number " << level << " in play\n";
  return true;
}

void Close() {
  if (!bench) return;
  if (bench->runner) bench->runner->Platform().Quit();
  bench->runner.reset();
  bench->renderer.reset();
  bench->window.reset();
  if (!bench->dataDir.empty()) std::filesystem::remove_all(bench->dataDir);
  delete bench;
  bench = nullptr;
}

// The level stays in play from one repetition to the next; a new sample
// count starts a new window.
void RenderedFrame(benchmark::State& state) {
  const int samples = static_cast<int>(state.range(0));
  if (samples != benchSamples) {
    Close();
    std::string why;
    if (!Open(samples, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
  }
  eng::AppHost& host = bench->runner->Platform();
  const double processBefore = ProcessCpuSeconds();
  for (auto _ : state) host.RunFrame();
  state.counters["process_cpu_ms"] =
      benchmark::Counter((ProcessCpuSeconds() - processBefore) * 1000 / static_cast<double>(state.iterations()));
}
BENCHMARK(RenderedFrame)
    ->ArgName("samples")
    ->Arg(gles::Renderer::kDefaultSamples)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::cout << "bench_desktop_frame: skipped, there is no display (run it under xvfb-run)\n";
    return 0;
  }
  std::string why;
  if (!desktop::DesktopWindow::Open({}, &why)) {
    std::cout << "bench_desktop_frame: skipped, " << why << "\n";
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Close();
  return 0;
}
