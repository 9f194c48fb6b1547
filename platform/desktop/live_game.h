#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app_host.h"
#include "engine/core/screen.h"

namespace eng {
class Engine;
class OpenAlAudioOutput;
}
namespace gles {
class Renderer;
}

namespace desktop {

class DesktopWindow;

// The game played by a person: the machine's clock, frames as long as they
// really take, the mouse as the pointer, the window's focus as the
// application's, preferences in the data folder.
class LiveGame {
 public:
  LiveGame(DesktopWindow& window, gles::Renderer& renderer, std::filesystem::path dataDir);
  ~LiveGame();
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  // Builds a fresh engine (`setUp` registers the game), then scene 0, and
  // plays its first frame, on a thread of its own while the renderer gets
  // ready for the window. Everything else waits until it is done.
  void Launch(eng::AppHost::AppSetup setUp);
  // Frames until the window closes or `stop` is set; with a frame count,
  // exactly that many frames of 1/60 s (a repeatable picture). Logs once how
  // long after `processStart` the first frame was shown.
  void Run(std::optional<int64_t> frames, const std::atomic<bool>& stop,
           std::chrono::steady_clock::time_point processStart);
  // A PNG of the latest frame: empty when written, else why not.
  std::string Screenshot(const std::filesystem::path& file);
  // OnApplicationQuit, preferences flushed, the engine gone.
  void Quit();

  eng::Engine& GetEngine();
  bool IsRunning();
  double SecondsSinceLaunch();

 private:
  void AwaitLaunch();
  void Step(double seconds);
  void StepEngine(double seconds, const eng::ScreenInfo& screen);
  void Draw();

  DesktopWindow& window_;
  gles::Renderer& renderer_;
  std::filesystem::path dataDir_;
  std::unique_ptr<eng::Engine> engine_;
  std::future<void> launching_;
  // One sound output for every run of the game in this window.
  std::shared_ptr<eng::OpenAlAudioOutput> audio_;
};

}  // namespace desktop
