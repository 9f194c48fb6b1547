/*
 * Runs the game in real time in a window. Launch builds the engine and plays one frame on a second
 * thread while the calling thread readies the renderer; GetEngine, IsRunning and Run wait for that
 * thread before they touch the engine. Run then repeats poll, step, draw and present, and Quit
 * detaches the window's events before the engine goes.
 */
#include "platform/desktop/live_game.h"

#include <algorithm>
#include <future>
#include <thread>

#include "engine/app/engine.h"
#include "engine/audio/audio_routing.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/sqlite_pref_backend.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/window_target.h"
#include "platform/gles/renderer.h"
#include "platform/openal/openal_audio_output.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFixedStep = 1.0 / 60;
// A stall (a dragged window, a debugger) is not played as one huge step.
constexpr double kLongestStep = 0.1;
constexpr int kDefaultFrameRate = 60;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

LiveGame::LiveGame(DesktopWindow& window, gles::Renderer& renderer, std::filesystem::path dataDir)
    : window_(window), renderer_(renderer), dataDir_(std::move(dataDir)) {}

// Waits for a launch still under way, since Quit asks IsRunning first.
LiveGame::~LiveGame() { Quit(); }

void LiveGame::Launch(eng::AppHost::AppSetup setUp) {
  // The window is only ever asked on this thread.
  const eng::ScreenInfo screen = window_.Screen();
  // The handlers use engine_ unchecked, and it is null until the launch thread has made it, so
  // Poll must not run before AwaitLaunch.
  window_.SetEvents({
      .pointer = [this](bool pressed, eng::Vec2 point) { engine_->GetInput().FeedPointer(pressed, point); },
      .focus = [this](bool hasFocus) { engine_->SetApplicationFocus(hasFocus); },
      .iconify = [this](bool iconified) { engine_->SetApplicationPause(iconified); },
  });
  launching_ = std::async(std::launch::async, [this, screen, setUp = std::move(setUp)] {
    // Made by the first launch and kept by later ones.
    if (!audio_) audio_ = std::make_shared<eng::OpenAlAudioOutput>();
    eng::EngineConfig config;
    config.prefs = std::make_unique<eng::SqlitePrefBackend>(dataDir_ / "prefs.db");
    config.screen = screen;
    config.dataDir = dataDir_;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    engine_->GetProcess().Get<eng::AudioRouting>().output = audio_;
    if (setUp) setUp(*engine_);
    engine_->LoadSceneNow(0);
    // StepEngine with the copied screen, not Step, which would ask the window from this thread.
    StepEngine(kFixedStep, screen);
  });
  renderer_.GetReady(WindowTarget(window_));
}

void LiveGame::AwaitLaunch() {
  // get() rethrows what the launch threw and leaves the future invalid, so later calls return at
  // once.
  if (launching_.valid()) launching_.get();
}

eng::Engine& LiveGame::GetEngine() {
  AwaitLaunch();
  return *engine_;
}

bool LiveGame::IsRunning() {
  AwaitLaunch();
  return engine_ != nullptr;
}

// The screen is set before the frame that reads it; the sound follows, so it takes the volume that
// frame left.
void LiveGame::StepEngine(double seconds, const eng::ScreenInfo& screen) {
  engine_->Screen() = screen;
  engine_->Frame(seconds);
  audio_->Update(engine_->GetProcess().Get<eng::AudioRouting>().listenerVolume);
}

void LiveGame::Step(double seconds) { StepEngine(seconds, window_.Screen()); }

void LiveGame::Draw() { renderer_.DrawFrame(*engine_, WindowTarget(window_)); }

void LiveGame::Run(std::optional<int64_t> frames, const std::atomic<bool>& stop, Clock::time_point processStart) {
  // The launch played the first frame.
  AwaitLaunch();
  Clock::time_point last = Clock::now();
  // With frames = 3, frame 0 draws what the launch played and frames 1 and 2 step 1/60 s each:
  // three played frames, 0.05 s of game time.
  for (int64_t frame = 0; !stop && !window_.CloseRequested() && (!frames || frame < *frames); ++frame) {
    const Clock::time_point now = Clock::now();
    if (frame > 0) {
      window_.Poll();
      // A stall of 2.5 s is played as 0.1 s; a counted run ignores the real time altogether.
      Step(frames ? kFixedStep : std::clamp(Seconds(now - last), 0.0, kLongestStep));
    }
    last = now;
    Draw();
    // The last of a counted run stays on the back buffer for the screenshot.
    const bool keep = frames && frame + 1 == *frames;
    if (!keep) window_.Present();
    if (frame == 0) {
      renderer_.Finish();
      eng::Log::Info("[Desktop] First frame drawn " +
                     std::to_string(static_cast<int>(Seconds(Clock::now() - processStart) * 1000)) +
                     " ms after the start");
    }
    if (keep) return;
    // Without a display that waits for its refresh (a virtual one), the
    // frame rate is kept by waiting out the rest of the frame.
    const int rate = engine_->targetFrameRate > 0 ? engine_->targetFrameRate : kDefaultFrameRate;
    // Counted from the frame's start, so time spent working is part of the wait: at 60 a frame
    // that took 10 ms sleeps about 6.7 ms, and a late one not at all.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
  }
}

std::string LiveGame::Screenshot(const std::filesystem::path& file) {
  if (!IsRunning()) return "the game is not running";
  return WriteWindowPng(window_, file);
}

double LiveGame::SecondsSinceLaunch() { return IsRunning() ? engine_->Clock().unscaledTime : 0; }

void LiveGame::Quit() {
  if (!IsRunning()) return;
  // Cleared first, as the handlers would otherwise reach an engine that is gone.
  window_.SetEvents({});
  engine_->Quit();
  engine_.reset();
}

}  // namespace desktop
