// Time from starting the corvalle program to its first drawn frame, as a
// player waits for it: the program is started afresh each time, on a fresh
// data folder, and its own report of the moment is read from its log.
// Goal: under 250 ms in a release build.
//   xvfb-run -s "-screen 0 1080x1920x24" build/release/bench/bench_desktop_startup
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <string>

namespace {

// How long after its start the program says it drew its first frame, in
// seconds; negative when it said nothing of the kind.
double FirstFrameSeconds(const std::filesystem::path& dataDir) {
  // The log file goes to the data folder too, not to the player's own.
  const std::string command = "XDG_STATE_HOME='" + dataDir.string() + "' '" + CORVALLE_BINARY + "' --frames 2 --data-dir '" +
                              dataDir.string() + "' 2>&1 >/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  static const std::regex report("First frame drawn ([0-9]+) ms");
  double seconds = -1;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe)) {
    std::cmatch match;
    if (std::regex_search(line, match, report)) seconds = std::stod(match[1].str()) / 1000.0;
  }
  ::pclose(pipe);
  return seconds;
}

std::filesystem::path dataDir;

void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    const double seconds = FirstFrameSeconds(dataDir);
    if (seconds < 0) {
      state.SkipWithError("corvalle did not report a first frame");
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::cout << "bench_desktop_startup: skipped, there is no display (run it under xvfb-run)\n";
    return 0;
  }
  dataDir = std::filesystem::temp_directory_path() / ("corvalle-startup-" + std::to_string(::getpid()));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dataDir);
  return 0;
}
