#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/app_host.h"
#include "engine/core/math.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/prefs/pref_value.h"

namespace eng {

class Engine;
class PrefBackend;
struct MemoryPrefStore;

// The application on no device: a virtual 1080 x 1920 phone, frames of
// exactly 1/60 s, a wall clock that moves only with the frames (or when set)
// and the preference store in a data folder. One platform outlives several
// runs of the application (launch, quit, launch again) on the same folder and
// the same clock, as a phone outlives the game's processes.
class HeadlessPlatform final : public AppHost {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
  // 2026-01-01T12:00:00 local: every run starts from the same day.
  static int64_t DefaultStartTicks();

  // `dataDir` must exist; the preference store lives in it.
  explicit HeadlessPlatform(std::filesystem::path dataDir);
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // A cold start: a new Engine (so a new Process) on the data folder and the
  // clock as it stands; `setUp` runs, then scene 0 is built. No frame runs.
  void Launch(const AppSetup& setUp) override;
  void Quit() override;
  bool IsRunning() const override { return engine_ != nullptr; }
  Engine& GetEngine() override;

  void RunFrame() override;
  int64_t FramesSinceLaunch() const override { return framesSinceLaunch_; }
  // Exact, as frames are.
  double SecondsSinceLaunch() const override;

  void FeedPointer(bool pressed, Vec2 screenPoint) override;
  void SetFocus(bool hasFocus) override;

  int64_t WallTicks() const override { return wall_.NowTicks(); }
  void SetWallTicks(int64_t ticks) override { wall_.Set(ticks); }
  void AdvanceWall(double seconds) override { wall_.Advance(seconds); }

  // So a saved game can be set up before the launch.
  void WritePref(const std::string& key, const PrefValue& value) override;

  // Nothing is drawn here, so no picture is written.
  std::string Screenshot(const std::filesystem::path& file) override;

  // The screen the next runs see (the virtual phone unless set), and the
  // running one at once: a window that carries the platform sets its size.
  void SetScreen(const ScreenInfo& screen);

  const std::filesystem::path& DataDir() const { return dataDir_; }
  std::filesystem::path PrefsFile() const { return dataDir_ / "prefs.db"; }

 private:
  std::unique_ptr<PrefBackend> OpenPrefs() const;

  std::filesystem::path dataDir_;
  // The web build has no SQLite: its store lives in memory for as long as
  // the platform, which spans its launches as the file does.
  std::shared_ptr<MemoryPrefStore> memoryPrefs_;
  VirtualWallClock wall_;
  ScreenInfo screen_;
  std::unique_ptr<Engine> engine_;
  int64_t framesSinceLaunch_ = 0;
};

}  // namespace eng
