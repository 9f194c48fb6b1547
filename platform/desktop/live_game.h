#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app_host.h"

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

  // Builds a fresh engine (`setUp` registers the game), then scene 0.
  void Launch(const eng::AppHost::AppSetup& setUp);
  // Frames until the window closes or `stop` is set; with a frame count,
  // exactly that many frames of 1/60 s (a repeatable picture). Logs once how
  // long after `processStart` the first frame was shown.
  void Run(std::optional<int64_t> frames, const std::atomic<bool>& stop,
           std::chrono::steady_clock::time_point processStart);
  // A PNG of the latest frame: empty when written, else why not.
  std::string Screenshot(const std::filesystem::path& file);
  // OnApplicationQuit, preferences flushed, the engine gone.
  void Quit();

  eng::Engine& GetEngine() { return *engine_; }
  bool IsRunning() const { return engine_ != nullptr; }
  double SecondsSinceLaunch() const;

 private:
  void Step(double seconds);
  void Draw();

  DesktopWindow& window_;
  gles::Renderer& renderer_;
  std::filesystem::path dataDir_;
  std::unique_ptr<eng::Engine> engine_;
  // One sound output for every run of the game in this window.
  std::shared_ptr<eng::OpenAlAudioOutput> audio_;
};

}  // namespace desktop
