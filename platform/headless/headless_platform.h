#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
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
class HeadlessPlatform {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
  // 2026-01-01T12:00:00 local: every run starts from the same day.
  static int64_t DefaultStartTicks();

  // `dataDir` must exist; the preference store lives in it.
  explicit HeadlessPlatform(std::filesystem::path dataDir);
  ~HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // Registers the application's scenes and services on a fresh engine.
  using AppSetup = std::function<void(Engine&)>;
  // A cold start: a new Engine (so a new Process) on the data folder and the
  // clock as it stands; `setUp` runs, then scene 0 is built. No frame runs.
  void Launch(const AppSetup& setUp);
  // Ends the run: OnApplicationQuit, the preferences written, the Engine gone.
  void Quit();
  bool IsRunning() const { return engine_ != nullptr; }
  Engine& GetEngine();

  void RunFrame();
  void RunFrames(int64_t count);
  int64_t FramesSinceLaunch() const { return framesSinceLaunch_; }
  // The time of the latest frame, counted from the first frame after the
  // launch; exact, as frames are.
  double SecondsSinceLaunch() const;

  // The finger: raw changes, sampled at the start of the next frame.
  void FeedPointer(bool pressed, Vec2 screenPoint);
  void SetFocus(bool hasFocus);

  int64_t WallTicks() const { return wall_.NowTicks(); }
  void SetWallTicks(int64_t ticks) { wall_.Set(ticks); }
  void AdvanceWall(double seconds) { wall_.Advance(seconds); }

  // Writes a preference whether or not the application runs, so a saved game
  // can be set up before the launch.
  void WritePref(const std::string& key, const PrefValue& value);

  const std::filesystem::path& DataDir() const { return dataDir_; }
  std::filesystem::path PrefsFile() const { return dataDir_ / "prefs.db"; }

 private:
  std::unique_ptr<PrefBackend> OpenPrefs() const;

  std::filesystem::path dataDir_;
  // The web build has no SQLite: its store lives in memory for as long as
  // the platform, which spans its launches as the file does.
  std::shared_ptr<MemoryPrefStore> memoryPrefs_;
  VirtualWallClock wall_;
  std::unique_ptr<Engine> engine_;
  int64_t framesSinceLaunch_ = 0;
};

}  // namespace eng
