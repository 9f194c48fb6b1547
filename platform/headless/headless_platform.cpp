/*
 * Runs the engine without drawing, one fixed time step per RunFrame. The platform keeps the clock,
 * the screen and, under Emscripten, the preferences, so they carry over from one Engine to the
 * next. Launch requires that no engine is running; RunFrame, FeedPointer and SetFocus go through
 * GetEngine, which requires one.
 */
#include "platform/headless/headless_platform.h"

#include "engine/app/engine.h"
#include "engine/core/assert.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_pref_backend.h"
#include "engine/prefs/prefs.h"
#ifndef __EMSCRIPTEN__
#include "engine/prefs/sqlite_pref_backend.h"
#endif

namespace eng {
namespace {
// The engine owns its clock, but the platform's clock must go on across
// runs: each engine gets a view of the one the platform keeps.
class PlatformWallClock final : public WallClock {
 public:
  // Holds only a reference, so the engine that owns this clock must be gone before the platform's
  // wall_ is.
  explicit PlatformWallClock(VirtualWallClock& wall) : wall_(wall) {}
  int64_t NowTicks() const override { return wall_.NowTicks(); }
  void OnFrame(double unscaledDelta) override { wall_.OnFrame(unscaledDelta); }

 private:
  VirtualWallClock& wall_;
};

// The variant holds one alternative at a time, so at most one of these writes happens.
void Write(Prefs& prefs, const std::string& key, const PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) prefs.SetInt(key, *i);
  if (const auto* f = std::get_if<float>(&value)) prefs.SetFloat(key, *f);
  if (const auto* s = std::get_if<std::string>(&value)) prefs.SetString(key, *s);
}
}  // namespace

int64_t HeadlessPlatform::DefaultStartTicks() { return TicksFromLocal(2026, 1, 1, 12, 0, 0); }

HeadlessPlatform::HeadlessPlatform(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), memoryPrefs_(std::make_shared<MemoryPrefStore>()), wall_(DefaultStartTicks()) {}

// Ends the engine while the members it refers to, such as wall_, still exist.
HeadlessPlatform::~HeadlessPlatform() { Quit(); }

void HeadlessPlatform::Launch(const AppSetup& setUp) {
  ENG_ASSERT(!IsRunning());
  EngineConfig config;
  config.prefs = OpenPrefs();
  config.clock = std::make_unique<PlatformWallClock>(wall_);
  config.screen = screen_;
  config.dataDir = dataDir_;
  engine_ = std::make_unique<Engine>(std::move(config));
  framesSinceLaunch_ = 0;
  // Runs before the first scene loads, so whatever it sets on the engine is in place for scene 0.
  if (setUp) setUp(*engine_);
  engine_->LoadSceneNow(0);
}

void HeadlessPlatform::Quit() {
  // Makes a second Quit, or one before any Launch, harmless.
  if (!engine_) return;
  engine_->Quit();
  engine_.reset();
}

Engine& HeadlessPlatform::GetEngine() {
  ENG_ASSERT(IsRunning());
  return *engine_;
}

void HeadlessPlatform::RunFrame() {
  GetEngine().Frame(kFrameSeconds);
  ++framesSinceLaunch_;
}

double HeadlessPlatform::SecondsSinceLaunch() const {
  if (framesSinceLaunch_ == 0) return 0;
  // The first frame counts as time 0, so one full second has passed after kFramesPerSecond + 1
  // frames.
  return static_cast<double>(framesSinceLaunch_ - 1) / kFramesPerSecond;
}

std::unique_ptr<PrefBackend> HeadlessPlatform::OpenPrefs() const {
#ifdef __EMSCRIPTEN__
  // Each backend gets the same shared store, so values outlast the engine that wrote them.
  return std::make_unique<MemoryPrefBackend>(memoryPrefs_);
#else
  return std::make_unique<SqlitePrefBackend>(PrefsFile());
#endif
}

void HeadlessPlatform::FeedPointer(bool pressed, Vec2 screenPoint) {
  GetEngine().GetInput().FeedPointer(pressed, screenPoint);
}

void HeadlessPlatform::SetFocus(bool hasFocus) { GetEngine().SetApplicationFocus(hasFocus); }

std::string HeadlessPlatform::Screenshot(const std::filesystem::path&) {
  return "the simulator draws nothing, so no picture was written";
}

void HeadlessPlatform::SetScreen(const ScreenInfo& screen) {
  // Remembered for the next Launch as well as applied to a running engine.
  screen_ = screen;
  if (engine_) engine_->Screen() = screen;
}

void HeadlessPlatform::WritePref(const std::string& key, const PrefValue& value) {
  // A running engine has its own open Prefs, so the value goes through them and is visible to it
  // at once.
  if (IsRunning()) {
    Write(engine_->GetPrefs(), key, value);
    return;
  }
  Prefs store(OpenPrefs());
  Write(store, key, value);
  // This store lives only for the call, so the value is flushed before it goes.
  store.Flush();
}

}  // namespace eng
