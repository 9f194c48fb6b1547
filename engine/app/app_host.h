#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/prefs/pref_value.h"

namespace eng {

class Engine;

// The device the application runs on, as an automation script drives it:
// it starts and ends runs of the application, steps frames, and takes the
// finger, the focus, the wall clock and stored preferences. The headless
// platform is one; the desktop window, driven by a script, is another.
class AppHost {
 public:
  using AppSetup = std::function<void(Engine&)>;

  virtual ~AppHost() = default;

  // A cold start: a new Engine on the device's data folder and clock;
  // `setUp` registers the application's scenes, then scene 0 is built.
  virtual void Launch(const AppSetup& setUp) = 0;
  // Ends the run: OnApplicationQuit, the preferences written, the Engine gone.
  virtual void Quit() = 0;
  virtual bool IsRunning() const = 0;
  virtual Engine& GetEngine() = 0;

  virtual void RunFrame() = 0;
  void RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) RunFrame();
  }
  virtual int64_t FramesSinceLaunch() const = 0;
  // The time of the latest frame, from the first frame after the launch.
  virtual double SecondsSinceLaunch() const = 0;

  // The finger: raw changes in screen pixels from the bottom left, sampled
  // at the start of the next frame.
  virtual void FeedPointer(bool pressed, Vec2 screenPoint) = 0;
  virtual void SetFocus(bool hasFocus) = 0;

  virtual int64_t WallTicks() const = 0;
  virtual void SetWallTicks(int64_t ticks) = 0;
  virtual void AdvanceWall(double seconds) = 0;

  // Writes a preference whether or not the application runs.
  virtual void WritePref(const std::string& key, const PrefValue& value) = 0;

  // Writes a PNG of the latest frame: empty when written, else why not.
  virtual std::string Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace eng
