// corvalle: the game in a window on the desktop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/desktop/desktop_app.h"
#include "app/desktop/desktop_options.h"

namespace {

std::atomic<bool> stopRequested{false};

// Ctrl+C or a polite kill ends the game as closing the window does, so the
// preferences are flushed.
void RequestStop(int) { stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
  const auto processStart = std::chrono::steady_clock::now();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  auto parsed = desktop::ParseDesktopOptions(args);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    std::cerr << "corvalle: " << *problem << "\n" << desktop::kUsage << "\n";
    return desktop::kExitFailure;
  }
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  return desktop::RunDesktop(std::get<desktop::DesktopOptions>(parsed), stopRequested, processStart);
}
