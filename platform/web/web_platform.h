#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Engine;
class OpenAlAudioOutput;
}  // namespace eng

namespace gles {
class Renderer;
}

namespace web {

// The game in a browser page: the engine's frames on the page's animation
// frames, drawn into the page's canvas with WebGL2, heard through Web Audio,
// preferences in localStorage (written at the end of every frame that
// changed them and when the page is hidden, as a hidden page runs no more
// frames), the canvas's pointer as the finger, the page's visibility and
// focus as the application's. A lost WebGL context is rebuilt when the
// browser gives it back. One per page.
class WebPlatform {
 public:
  static constexpr const char* kPrefsKey = "corvalle.prefs";
  static constexpr const char* kDataDir = "/data";  // events, in the page's memory

  // `uiFont` is the UI font's TrueType bytes.
  explicit WebPlatform(std::vector<unsigned char> uiFont);
  ~WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Registers the application's scenes and services on the fresh engine.
  using AppSetup = std::function<void(eng::Engine&)>;
  // Starts the game from scene 0 and hands the page's frames to it.
  void Run(const AppSetup& setUp);

  // Seconds of game time since the launch (the first frame runs at 0).
  double SecondsSinceLaunch() const { return secondsSinceLaunch_; }
  // Frames drawn into the canvas since the start.
  int64_t FramesDrawn() const { return framesDrawn_; }
  eng::Engine& GetEngine() { return *engine_; }

 private:
  bool CreateContext();
  void Frame();
  void Draw();
  void OnPointer(bool pressed, double x, double y);
  void OnFocus(bool hasFocus);
  void OnContextLost();
  void OnContextRestored();

  std::vector<unsigned char> uiFont_;
  intptr_t context_ = 0;  // the WebGL context's handle; 0 without one
  bool contextLost_ = false;
  std::unique_ptr<gles::Renderer> renderer_;
  std::shared_ptr<eng::OpenAlAudioOutput> audio_;
  std::unique_ptr<eng::Engine> engine_;
  double lastFrameMs_ = 0;
  double secondsSinceLaunch_ = 0;
  int64_t framesRun_ = 0;
  int64_t framesDrawn_ = 0;
};

}  // namespace web
