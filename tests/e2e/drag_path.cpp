// e2e_drag_path: where a player's finger goes, on a window of the given size,
// to drag FROM onto TO once SCRIPT has run (or, without TO, to touch FROM).
// It plays the same game headless at that screen size and makes the drag
// there first, failing unless TO then holds nuts, so the path it prints is
// one that works. Prints "fromX fromY" or "fromX fromY endX endY" in window
// pixels from the top left.
//   usage: e2e_drag_path WIDTH HEIGHT SCRIPT FROM [TO]
#include <charconv>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/sim/script_runner.h"
#include "app/sim/script_target.h"
#include "app/sim/sim_state.h"
#include "engine/app/engine.h"
#include "game/app/game_automation.h"
#include "platform/headless/headless_platform.h"

namespace {

constexpr int kMoveFrames = 12;

int Fail(const std::string& message) {
  std::cerr << "e2e_drag_path: " << message << "\n";
  return 1;
}

std::optional<int> Number(const char* text) {
  int value = 0;
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (error != std::errc() || end != view.data() + view.size() || value <= 0) return std::nullopt;
  return value;
}

void Hold(eng::AppHost& host, eng::Vec2 point, bool pressed, int frames) {
  host.FeedPointer(pressed, point);
  host.RunFrames(frames);
}

bool BoltHoldsNuts(eng::AppHost& host, const std::string& boltTarget) {
  const nlohmann::json state = sim::DescribeState(host);
  const int prefsId = std::stoi(boltTarget.substr(boltTarget.find(':') + 1));
  for (const nlohmann::json& bolt : state["bolts"])
    if (bolt["prefsId"] == prefsId) return !bolt["nuts"].empty();
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) return Fail("usage: e2e_drag_path WIDTH HEIGHT SCRIPT FROM [TO]");
  const auto width = Number(argv[1]), height = Number(argv[2]);
  if (!width || !height) return Fail("WIDTH and HEIGHT are positive whole numbers of pixels");
  std::ifstream script(argv[3]);
  if (!script) return Fail(std::string("cannot read the script ") + argv[3]);

  eng::ScreenInfo screen;
  screen.width = *width;
  screen.height = *height;
  screen.safeArea = {0, 0, static_cast<float>(*width), static_cast<float>(*height)};
  std::ostringstream ignored;
  sim::ScriptRunner runner({}, ignored, std::cerr, [&screen](const std::filesystem::path& dataDir) {
    auto platform = std::make_unique<eng::HeadlessPlatform>(dataDir);
    platform->SetScreen(screen);
    return platform;
  });
  if (const sim::RunOutcome outcome = runner.Run(script); outcome.exitCode != sim::kExitOk)
    return Fail(argv[3] + (": " + outcome.message));

  eng::AppHost& host = runner.Platform();
  const sim::ResolvedTarget from = sim::ResolveTarget(argv[4]);
  if (!from.screenPoint) return Fail(from.problem);
  const auto window = [&](eng::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(*height - p.y); };
  if (argc == 5) {
    std::cout << window(*from.screenPoint) << "\n";
    return 0;
  }

  const std::string to = argv[5];
  const sim::ResolvedTarget target = sim::ResolveTarget(to);
  if (!target.screenPoint) return Fail(target.problem);
  Hold(host, *from.screenPoint, true, 1);
  const eng::Vec2 end = cv::DragPointerEnd(to, *target.screenPoint);
  for (int step = 1; step <= kMoveFrames; ++step)
    Hold(host, *from.screenPoint + (end - *from.screenPoint) * (static_cast<float>(step) / kMoveFrames), true, 1);
  Hold(host, end, true, 1);
  Hold(host, end, false, 2 * eng::HeadlessPlatform::kFramesPerSecond);
  if (!BoltHoldsNuts(host, to)) return Fail("the drag from " + std::string(argv[4]) + " left " + to + " empty");
  std::cout << window(*from.screenPoint) << " " << window(end) << "\n";
  return 0;
}
