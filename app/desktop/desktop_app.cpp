/*
 * Opens the window and its renderer, then plays either a script or the live game on them and turns
 * the result into an exit code. RunDesktop owns both objects through Window and lends them to
 * RunScript or RunLive, which return before anything is torn down. RunScript feeds lines to a
 * sim::ScriptRunner whose host draws in the window; RunLive drives a LiveGame itself. Both
 * describe the state while the game is still up and quit it afterwards.
 */
#include "app/desktop/desktop_app.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "app/sim/content_options.h"
#include "app/sim/script_runner.h"
#include "app/sim/sim_state.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/remote/remote_values.h"
#include "game/app/game_app.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/live_game.h"
#include "platform/desktop/log_file.h"
#include "platform/desktop/ui_font_file.h"
#include "platform/desktop/window_host.h"
#include "platform/desktop/xdg_paths.h"
#include "platform/gles/renderer.h"

namespace desktop {
namespace {

// Prints the message and returns the failure code, so a caller can report and leave in one return
// statement.
int Fail(const std::string& message) {
  std::cerr << "corvalle: " << message << "\n";
  return kExitFailure;
}

// Writes the state as one JSON line, as the simulator prints it.
bool WriteState(const std::filesystem::path& file, const nlohmann::json& state) {
  // A file that cannot be opened leaves the stream failed and the write does nothing, so the test
  // at the end covers the opening too.
  std::ofstream out(file);
  out << sim::StateLine(state) << "\n";
  return static_cast<bool>(out);
}

// Members are destroyed in reverse order, so the renderer goes before the window on an early
// return as well.
struct Window {
  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<gles::Renderer> renderer;
};

sim::SimOptions ScriptOptions(const DesktopOptions& options) {
  return {options.dataDir, options.levelsDir, options.remoteConfig, options.script};
}

int RunScript(const DesktopOptions& options, Window& w, const std::atomic<bool>& stop) {
  std::ifstream script(*options.script);
  if (!script) return Fail("cannot read the script " + options.script->string());
  // The runner would fall back to a headless platform without this factory. It holds `w` by
  // reference, so the window and renderer must outlive the runner.
  sim::ScriptRunner runner(ScriptOptions(options), std::cout, std::cerr, [&w](const std::filesystem::path& dataDir) {
    return std::make_unique<WindowHost>(*w.window, *w.renderer, dataDir);
  });
  sim::RunOutcome outcome;
  // Stop and close are tested before a line is read, so a request that arrives during one line
  // keeps the next from being run.
  for (std::string line; !stop && !w.window->CloseRequested() && std::getline(script, line);) {
    outcome = runner.RunLine(line);
    if (outcome.exitCode != sim::kExitOk) break;
  }
  if (!outcome.message.empty()) std::cerr << "corvalle: " << outcome.message << "\n";
  eng::AppHost& host = runner.Platform();
  // A failed line does not prevent this: the state reached so far is still written, as long as a
  // game is running. It has to come before Quit, since the description is taken from the running
  // host.
  if (options.stateOut && host.IsRunning() && !WriteState(*options.stateOut, sim::DescribeState(host)))
    return Fail("cannot write the state to " + options.stateOut->string());
  host.Quit();
  return outcome.exitCode;
}

int RunLive(const DesktopOptions& options, Window& w, const std::atomic<bool>& stop,
            std::chrono::steady_clock::time_point processStart) {
  cv::GameContent content = cv::GameContent::Shipped();
  eng::RemoteValues remote;
  // Options are checked before the data folder is created, so a wrong --levels or --remote-config
  // leaves no new folder behind.
  if (const std::string problem = sim::ApplyContentOptions(options.levelsDir, options.remoteConfig, content, remote);
      !problem.empty())
    return Fail(problem);
  const std::filesystem::path dataDir = options.dataDir ? *options.dataDir : DataFolder();
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (dataDir.empty() || error) return Fail("no data folder at '" + dataDir.string() + "' (set --data-dir)");

  LiveGame game(*w.window, *w.renderer, dataDir);
  // The callback holds its own copies of the content and remote values, and fills the engine's
  // process with them before the first frame is run.
  game.Launch([content, remote](eng::Engine& engine) {
    cv::RegisterGameScenes(engine, content);
    engine.GetProcess().Get<eng::RemoteValues>() = remote;
  });
  game.Run(options.frames, stop, processStart);
  int code = kExitOk;
  if (options.screenshot) {
    // A failed screenshot only changes the exit code; the state is still written and the game
    // still quits.
    if (const std::string problem = game.Screenshot(*options.screenshot); !problem.empty()) code = Fail(problem);
  }
  if (options.stateOut) {
    const nlohmann::json state = sim::DescribeState(game.GetEngine(), game.SecondsSinceLaunch());
    if (!WriteState(*options.stateOut, state)) code = Fail("cannot write the state to " + options.stateOut->string());
  }
  game.Quit();
  return code;
}

}  // namespace

int RunDesktop(const DesktopOptions& options, const std::atomic<bool>& stop,
               std::chrono::steady_clock::time_point processStart) {
  // Declared first, so it is destroyed last and spans the window's whole life.
  LogFile log(StateFolder());
  Window w;
  std::string why;
  w.window = DesktopWindow::Open({}, &why);
  if (!w.window) return Fail(why);
  w.renderer = std::make_unique<gles::Renderer>(LoadUiFont());
  // The code is kept rather than returned at once because the renderer and window are released in
  // order first.
  const int code = options.script ? RunScript(options, w, stop) : RunLive(options, w, stop, processStart);
  // The renderer's buffers belong to the window's context: they go first.
  w.renderer.reset();
  w.window.reset();
  return code;
}

}  // namespace desktop
