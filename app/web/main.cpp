// corvalle for the web: the game in a page (corvalle.html with its script,
// wasm and packed content). The page's script reads the game's state with
// corvalleState(), as the simulator prints it.
#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/sim/script_target.h"
#include "app/sim/sim_state.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/remote/remote_values.h"
#include "game/app/game_app.h"
#include "game/app/game_automation.h"
#include "platform/web/web_platform.h"

namespace {

// Where the build packs the content and the UI font into the page's files.
constexpr const char* kContentDir = "/content";
constexpr const char* kUiFont = "/fonts/Quicksand-Bold.ttf";

web::WebPlatform* platform = nullptr;

std::vector<unsigned char> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) eng::Log::Error(std::string("The page has no ") + path + "; texts are not drawn.");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Kept between calls so the page can read the text before the next one.
const char* Keep(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* corvalle_state_json() {
  return Keep(sim::StateLine(sim::DescribeState(platform->GetEngine(), platform->SecondsSinceLaunch())));
}

EMSCRIPTEN_KEEPALIVE int corvalle_frames_drawn() { return static_cast<int>(platform->FramesDrawn()); }

// Where a finger goes for a simulator target ("slot:left", "bolt:3", ...)
// and, for a drag towards it, where the finger ends once something is held:
// {"x":..,"y":..} in canvas pixels from the top left, with "covered" saying
// what would take the finger instead when a ui: widget is not topmost there;
// or {"error":".."}.
EMSCRIPTEN_KEEPALIVE const char* corvalle_target_point(const char* target, int asDragEnd) {
  eng::Engine& engine = platform->GetEngine();
  const sim::ResolvedTarget resolved = sim::ResolveTarget(target);
  if (!resolved.screenPoint) return Keep(nlohmann::json{{"error", resolved.problem}}.dump());
  const eng::Vec2 point = asDragEnd ? cv::DragPointerEnd(target, *resolved.screenPoint) : *resolved.screenPoint;
  nlohmann::json answer = {{"x", point.x}, {"y", engine.Screen().height - point.y}};
  if (std::string covered = sim::LandingMismatch(target, point); !covered.empty()) answer["covered"] = covered;
  return Keep(answer.dump());
}

}  // extern "C"

int main() {
  const cv::GameContent content{std::string(kContentDir) + "/levels", std::string(kContentDir) + "/remote_config.json"};
  platform = new web::WebPlatform(ReadFile(kUiFont));
  platform->Run([&content](eng::Engine& engine) {
    cv::RegisterGameScenes(engine, content);
    engine.GetProcess().Get<eng::RemoteValues>().OverlayFile(content.remoteConfigFile);
  });
  return 0;
}
