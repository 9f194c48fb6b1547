// Time from starting the corvalle program to its first drawn frame, as a
// player waits for it: the program is started afresh each time, on a fresh
// data folder, and timed from its start until its report of the first frame
// (made once the frame is finished and shown) arrives.
// Goal: under 250 ms in a release build.
//   xvfb-run -s "-screen 0 1080x1920x24" build/release/bench/bench_desktop_startup
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

// How long from starting the program (before its loader runs) until it says,
// on its standard error, that its first frame is on the screen, in seconds;
// negative when it said nothing of the kind.
double FirstFrameSeconds(const std::filesystem::path& dataDir) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  // The log file goes to the data folder too, not to the player's own.
  const std::string stateHome = "XDG_STATE_HOME=" + dataDir.string();
  std::vector<std::string> environment{stateHome};
  for (char** entry = environ; *entry; ++entry)
    if (std::string_view(*entry).rfind("XDG_STATE_HOME=", 0) != 0) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string binary = CORVALLE_BINARY, frames = "--frames", two = "2", dataFlag = "--data-dir", data = dataDir.string();
  char* argv[] = {binary.data(), frames.data(), two.data(), dataFlag.data(), data.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, binary.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  double seconds = -1;
  if (spawned == 0) {
    FILE* errors = ::fdopen(pipeEnds[0], "r");
    char line[1024];
    while (std::fgets(line, sizeof line, errors))
      if (seconds < 0 && std::strstr(line, "First frame drawn"))
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fclose(errors);
    int status = 0;
    ::waitpid(child, &status, 0);
  } else {
    ::close(pipeEnds[0]);
  }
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
