#pragma once
#include <filesystem>
#include <memory>

#include "engine/app/app_host.h"
#include "platform/headless/headless_platform.h"

namespace eng {
class OpenAlAudioOutput;
}
namespace gles {
class Renderer;
}

namespace desktop {

class DesktopWindow;

// The game in its window, played by a script: the virtual clock and fixed
// 1/60 s frames of the headless platform, each frame drawn and shown, the
// screen the window's framebuffer. The script's pointer moves through the
// window's own input path, and it is heard as it is played. Once the window
// is asked to close, frames stop.
class WindowHost final : public eng::AppHost {
 public:
  WindowHost(DesktopWindow& window, gles::Renderer& renderer, std::filesystem::path dataDir);
  ~WindowHost() override;

  void Launch(const AppSetup& setUp) override;
  void Quit() override;
  bool IsRunning() const override { return core_.IsRunning(); }
  eng::Engine& GetEngine() override { return core_.GetEngine(); }

  void RunFrame() override;
  int64_t FramesSinceLaunch() const override { return core_.FramesSinceLaunch(); }
  double SecondsSinceLaunch() const override { return core_.SecondsSinceLaunch(); }

  void FeedPointer(bool pressed, eng::Vec2 screenPoint) override;
  void SetFocus(bool hasFocus) override { core_.SetFocus(hasFocus); }

  int64_t WallTicks() const override { return core_.WallTicks(); }
  void SetWallTicks(int64_t ticks) override { core_.SetWallTicks(ticks); }
  void AdvanceWall(double seconds) override { core_.AdvanceWall(seconds); }
  void WritePref(const std::string& key, const eng::PrefValue& value) override { core_.WritePref(key, value); }

  std::string Screenshot(const std::filesystem::path& file) override;

 private:
  void Draw();

  DesktopWindow& window_;
  gles::Renderer& renderer_;
  eng::HeadlessPlatform core_;
  // One sound output for every run of the game the script starts.
  std::shared_ptr<eng::OpenAlAudioOutput> audio_;
};

}  // namespace desktop
