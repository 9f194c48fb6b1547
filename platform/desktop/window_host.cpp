/*
 * Ties the headless platform's core to a real window: the core keeps the clock and the engine,
 * while this class gives it the window's screen and input, draws its frames and updates the sound.
 */
#include "platform/desktop/window_host.h"

#include "engine/app/engine.h"
#include "engine/audio/audio_routing.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/window_target.h"
#include "platform/gles/renderer.h"
#include "platform/openal/openal_audio_output.h"

namespace desktop {

WindowHost::WindowHost(DesktopWindow& window, gles::Renderer& renderer, std::filesystem::path dataDir)
    : window_(window),
      renderer_(renderer),
      core_(std::move(dataDir)),
      audio_(std::make_shared<eng::OpenAlAudioOutput>()) {
  // The window can report input before a launch or after Quit, hence the IsRunning checks.
  window_.SetEvents({
      .pointer = [this](bool pressed, eng::Vec2 point) {
        if (core_.IsRunning()) core_.FeedPointer(pressed, point);
      },
      .focus = [this](bool hasFocus) {
        if (core_.IsRunning()) core_.SetFocus(hasFocus);
      },
      .iconify = {},
  });
}

// The handlers hold `this`, so the window must outlive the host and forget them here.
WindowHost::~WindowHost() { window_.SetEvents({}); }

void WindowHost::Launch(const AppSetup& setUp) {
  core_.SetScreen(window_.Screen());
  // `setUp` is held by reference, so this function must not be called once Launch has returned.
  core_.Launch([this, &setUp](eng::Engine& engine) {
    engine.GetProcess().Get<eng::AudioRouting>().output = audio_;
    if (setUp) setUp(engine);
  });
}

void WindowHost::Quit() { core_.Quit(); }

void WindowHost::RunFrame() {
  window_.Poll();
  // Checked right after Poll, so a close request stops the game before another step or picture.
  if (window_.CloseRequested()) return;
  core_.SetScreen(window_.Screen());
  core_.RunFrame();
  audio_->Update(core_.GetEngine().GetProcess().Get<eng::AudioRouting>().listenerVolume);
  Draw();
  window_.Present();
}

void WindowHost::Draw() {
  if (core_.IsRunning()) renderer_.DrawFrame(core_.GetEngine(), WindowTarget(window_));
}

void WindowHost::FeedPointer(bool pressed, eng::Vec2 screenPoint) {
  // Moved before the button changes, so a press lands on the new point and not the previous one.
  window_.MovePointer(screenPoint);
  window_.PressPointer(pressed);
}

std::string WindowHost::Screenshot(const std::filesystem::path& file) {
  if (!core_.IsRunning()) return "the game is not running; launch it first";
  // The back buffer is not kept once shown, so the frame is drawn again.
  Draw();
  return WriteWindowPng(window_, file);
}

}  // namespace desktop
