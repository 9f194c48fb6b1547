#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/engine.h"
#include "engine/audio/audio_routing.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/text_pref_backend.h"
#include "platform/gles/renderer.h"
#include "platform/openal/openal_audio_output.h"
#include "platform/web/local_storage_text_store.h"
#include "platform/web/page_canvas.h"
#include "platform/web/page_focus.h"
#include "platform/web/page_pointer.h"

namespace web {
namespace {

// A page that was in the background comes back with one long gap; the
// game's timers see at most this much of it in a frame.
constexpr double kLongestFrameSeconds = 0.1;

// Web Audio plays only once the page has had a gesture; until then sounds
// are dropped rather than piled up to burst out on the first tap.
EM_JS(int, PageAudioRunning, (), {
  return (typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state === 'running') ? 1 : 0;
});

}  // namespace

WebPlatform::WebPlatform(std::vector<unsigned char> uiFont) : uiFont_(std::move(uiFont)) {
  std::error_code error;
  std::filesystem::create_directories(kDataDir, error);
  if (CreateContext()) renderer_ = std::make_unique<gles::Renderer>(uiFont_);
  audio_ = std::make_shared<eng::OpenAlAudioOutput>();
  audio_->SetSuspended(true);
}

WebPlatform::~WebPlatform() {
  emscripten_cancel_main_loop();
  if (engine_) engine_->Quit();
  engine_.reset();
  renderer_.reset();
  if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebPlatform::CreateContext() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // The renderer resolves its multisampled frame into the canvas by a blit,
  // which WebGL allows only between matching formats: RGBA8 both.
  attributes.alpha = EM_TRUE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // the renderer draws multisampled itself
  attributes.premultipliedAlpha = EM_FALSE;
  context_ = emscripten_webgl_create_context("#canvas", &attributes);
  if (context_ <= 0) {
    context_ = 0;
    eng::Log::Error("This browser offers no WebGL2: the game runs but nothing is drawn.");
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  emscripten_set_webglcontextlost_callback("#canvas", this, EM_FALSE,
                                           [](int, const void*, void* self) -> EM_BOOL {
                                             static_cast<WebPlatform*>(self)->OnContextLost();
                                             return EM_TRUE;  // asks the browser to give it back
                                           });
  emscripten_set_webglcontextrestored_callback("#canvas", this, EM_FALSE,
                                               [](int, const void*, void* self) -> EM_BOOL {
                                                 static_cast<WebPlatform*>(self)->OnContextRestored();
                                                 return EM_TRUE;
                                               });
  return true;
}

void WebPlatform::Run(const AppSetup& setUp) {
  eng::EngineConfig config;
  config.prefs = std::make_unique<eng::TextPrefBackend>(std::make_unique<LocalStorageTextStore>(kPrefsKey));
  config.screen = FitCanvas();
  config.dataDir = kDataDir;
  engine_ = std::make_unique<eng::Engine>(std::move(config));
  engine_->GetProcess().Get<eng::AudioRouting>().output = audio_;
  if (setUp) setUp(*engine_);
  engine_->LoadSceneNow(0);

  ListenToPointer([this](bool pressed, double x, double y) { OnPointer(pressed, x, y); });
  ListenToFocus([this](bool hasFocus) { OnFocus(hasFocus); });
  lastFrameMs_ = emscripten_get_now();
  emscripten_set_main_loop_arg([](void* self) { static_cast<WebPlatform*>(self)->Frame(); }, this, 0, EM_FALSE);
}

void WebPlatform::Frame() {
  const double nowMs = emscripten_get_now();
  // The first frame after the launch runs at time zero, as on every platform.
  const double delta = framesRun_ == 0 ? 0.0 : std::clamp((nowMs - lastFrameMs_) / 1000.0, 0.0, kLongestFrameSeconds);
  lastFrameMs_ = nowMs;
  secondsSinceLaunch_ += delta;

  engine_->Screen() = FitCanvas();
  audio_->SetSuspended(PageAudioRunning() == 0);
  engine_->Frame(delta);
  ++framesRun_;
  Draw();
  audio_->Update(engine_->GetProcess().Get<eng::AudioRouting>().listenerVolume);
}

void WebPlatform::Draw() {
  if (!renderer_ || contextLost_) return;
  const eng::ScreenInfo& screen = engine_->Screen();
  renderer_->DrawFrame(*engine_, gles::RenderTarget{0, screen.width, screen.height});
  ++framesDrawn_;
}

void WebPlatform::OnPointer(bool pressed, double x, double y) {
  const float height = static_cast<float>(engine_->Screen().height);
  engine_->GetInput().FeedPointer(pressed, eng::Vec2(static_cast<float>(x), height - static_cast<float>(y)));
}

void WebPlatform::OnFocus(bool hasFocus) {
  engine_->SetApplicationFocus(hasFocus);
  // A hidden page runs no frames, so what the loss saved is stored now.
  if (!hasFocus) engine_->GetPrefs().Flush();
}

void WebPlatform::OnContextLost() {
  contextLost_ = true;
  eng::Log::Warning("The WebGL context was lost; drawing waits for the browser to restore it.");
}

void WebPlatform::OnContextRestored() {
  // Everything the old renderer uploaded went with the context.
  renderer_.reset();
  renderer_ = std::make_unique<gles::Renderer>(uiFont_);
  contextLost_ = false;
  eng::Log::Info("The WebGL context is back; the scene is uploaded again.");
}

}  // namespace web
