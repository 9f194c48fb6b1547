/*
 * Runs script lines against a game host, headless unless the caller supplies another. RunLine
 * parses a line and Execute dispatches it to the overload for its command, which acts on platform_
 * or on the stored remote values and outcomes. Those two live in the runner rather than in the
 * game, so SetUpProcess can hand them to each newly launched process. A failed set-up is
 * remembered and returned instead of running lines.
 */
#include "app/sim/script_runner.h"

#include <istream>
#include <ostream>

#include "app/sim/content_options.h"
#include "app/sim/script_parser.h"
#include "app/sim/script_target.h"
#include "app/sim/sim_state.h"
#include "engine/app/engine.h"
#include "game/app/game_automation.h"

namespace sim {
namespace {

// A launch that has not reached the game scene by then never will.
constexpr int64_t kLaunchFrameLimit = 10 * eng::HeadlessPlatform::kFramesPerSecond;
// A drag glides over this many frames, as a finger would.
constexpr int kDragMoveFrames = 12;

RunOutcome Ok() { return {}; }
// A line that is malformed or cannot be run now has its own exit code, apart from a failure of the
// run itself.
RunOutcome BadLine(std::string message) { return {kExitBadLine, std::move(message)}; }
RunOutcome Failure(std::string message) { return {kExitFailure, std::move(message)}; }

}  // namespace

ScriptRunner::ScriptRunner(SimOptions options, std::ostream& out, std::ostream& notes, HostMaker makeHost)
    : out_(out), notes_(notes) {
  // A constructor has no return value, so the outcome is stored for Run and RunLine to report.
  setUpFailure_ = SetUp(options, makeHost);
}

ScriptRunner::~ScriptRunner() = default;

RunOutcome ScriptRunner::SetUp(const SimOptions& options, const HostMaker& makeHost) {
  try {
    if (options.dataDir) {
      // This overload throws when the folder cannot be made; the catch below turns that into an
      // outcome.
      std::filesystem::create_directories(*options.dataDir);
      dataDir_ = *options.dataDir;
    } else {
      dataDir_ = tempDir_.emplace().Path();
    }
  } catch (const std::filesystem::filesystem_error& error) {
    return Failure(std::string("no data folder: ") + error.what());
  }
  if (makeHost) platform_ = makeHost(dataDir_);
  // Covers both a missing factory and one that returned null. The host is made before the content
  // options are checked, so platform_ is set even when those are refused.
  if (!platform_) platform_ = std::make_unique<eng::HeadlessPlatform>(dataDir_);
  std::string problem = ApplyContentOptions(options.levelsDir, options.remoteConfig, content_, remoteBase_);
  return problem.empty() ? Ok() : Failure(std::move(problem));
}

// Stops at the first line that fails and returns its outcome; the lines after it are not read.
RunOutcome ScriptRunner::Run(std::istream& script) {
  if (setUpFailure_.exitCode != kExitOk) return setUpFailure_;
  std::string line;
  while (std::getline(script, line)) {
    RunOutcome outcome = RunLine(line);
    if (outcome.exitCode != kExitOk) return outcome;
  }
  return Ok();
}

RunOutcome ScriptRunner::RunLine(std::string_view line) {
  // Checked here as well as in Run, because callers may feed lines one by one.
  if (setUpFailure_.exitCode != kExitOk) return setUpFailure_;
  // Blank and comment lines count too, so the number in a message matches the line in the script
  // file.
  ++lineNumber_;
  const ParsedLine parsed = ParseScriptLine(line);
  // An error wins, then a command is run; with neither, the line was blank and counts as done.
  RunOutcome outcome = !parsed.error.empty() ? BadLine(parsed.error) : parsed.command ? Execute(*parsed.command) : Ok();
  if (outcome.exitCode != kExitOk) outcome.message = "line " + std::to_string(lineNumber_) + ": " + outcome.message;
  return outcome;
}

RunOutcome ScriptRunner::Execute(const ScriptCommand& command) {
  // Each alternative needs an Execute overload of its own. Without one, the value would convert
  // back to ScriptCommand and call this function again without end.
  return std::visit([this](const auto& c) { return Execute(c); }, command);
}

// Nothing means go ahead; otherwise the result is the refusal to return, carrying the command's
// name.
std::optional<RunOutcome> ScriptRunner::NeedsGame(std::string_view command) const {
  if (platform_->IsRunning()) return std::nullopt;
  return BadLine(std::string(command) + " needs the game running; launch it first");
}

// Needs no running game, so a script can prepare preferences before the launch.
RunOutcome ScriptRunner::Execute(const PrefCommand& command) {
  platform_->WritePref(command.key, command.value);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const RemoteCommand& command) {
  // Kept for later launches: after a restart, SetUpProcess lays these values over the base again.
  scriptRemote_[command.key] = command.value;
  // The running process sees it too, from its next read on.
  if (platform_->IsRunning()) eng::RemoteValues::Current().Set(command.key, command.value);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const ClockCommand& command) {
  if (command.setTicks)
    platform_->SetWallTicks(*command.setTicks);
  else
    platform_->AdvanceWall(command.advanceSeconds);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const LaunchCommand&) {
  if (platform_->IsRunning()) return BadLine("launch: the game is already running (restart starts it again)");
  return LaunchGame();
}

// Runs for each launch. The remote values are reset to the base and then overlaid with the
// script's, so the script's win where both have a key.
void ScriptRunner::SetUpProcess(eng::Engine& engine) const {
  cv::RegisterGameScenes(engine, content_);
  eng::RemoteValues& remote = engine.GetProcess().Get<eng::RemoteValues>();
  remote = remoteBase_;
  remote.Overlay(scriptRemote_, "the script");
  // The process gets the runner's own queues, so outcomes added by later script lines reach the
  // running game.
  cv::ScriptedOutcomes::Current() = outcomes_;
}

RunOutcome ScriptRunner::LaunchGame() {
  platform_->Launch([this](eng::Engine& engine) { SetUpProcess(engine); });
  eng::Engine& engine = platform_->GetEngine();
  // Counts frames rather than real time, and returns on the first frame after which the game scene
  // is active. Script lines after "launch" can therefore rely on that scene.
  while (platform_->FramesSinceLaunch() < kLaunchFrameLimit) {
    platform_->RunFrame();
    if (engine.ActiveSceneIndex() == cv::kGameScene) return Ok();
  }
  return Failure("launch: the game scene did not start within " +
                 std::to_string(kLaunchFrameLimit / eng::HeadlessPlatform::kFramesPerSecond) + " s");
}

RunOutcome ScriptRunner::Execute(const WaitCommand& command) {
  if (auto refused = NeedsGame("wait")) return *refused;
  platform_->RunFrames(command.frames);
  return Ok();
}

// Turns a target's text into a screen point. When there is none, `failure` holds the reason and
// the caller returns it.
std::optional<eng::Vec2> ScriptRunner::Target(const std::string& target, RunOutcome& failure) {
  ResolvedTarget resolved = ResolveTarget(target);
  if (!resolved.screenPoint) failure = BadLine(resolved.problem);
  return resolved.screenPoint;
}

// Only warns; the pointer still goes to the point. The text goes to the notes stream, so it does
// not mix with the JSON lines.
void ScriptRunner::WarnOfMismatch(const std::string& target, eng::Vec2 point) {
  const std::string mismatch = LandingMismatch(target, point);
  if (!mismatch.empty()) notes_ << "line " << lineNumber_ << ": warning: " << mismatch << "\n";
}

// The pointer is fed before the frames run, so they see the new state.
void ScriptRunner::PressFor(eng::Vec2 point, bool pressed, int64_t frames) {
  platform_->FeedPointer(pressed, point);
  platform_->RunFrames(frames);
}

RunOutcome ScriptRunner::Execute(const TapCommand& command) {
  if (auto refused = NeedsGame("tap")) return *refused;
  RunOutcome failure;
  const auto point = Target(command.target, failure);
  if (!point) return failure;
  WarnOfMismatch(command.target, *point);
  // Press and release get a frame each; fed within one frame, the press could be gone before the
  // game looked.
  PressFor(*point, true, 1);
  PressFor(*point, false, 1);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const DragCommand& command) {
  if (auto refused = NeedsGame("drag")) return *refused;
  RunOutcome failure;
  // Both ends are resolved before the press, so a bad target cannot leave the pointer held down.
  const auto from = Target(command.from, failure);
  if (!from) return failure;
  const auto to = Target(command.to, failure);
  if (!to) return failure;
  WarnOfMismatch(command.from, *from);
  PressFor(*from, true, 1);
  // Only once something is picked up does the game know how it hangs from the finger.
  const eng::Vec2 end = cv::DragPointerEnd(command.to, *to);
  // Moves in equal steps: over a distance of 120 units, each of the 12 frames adds about 10, and
  // step 3 stands at a quarter of the way.
  for (int step = 1; step <= kDragMoveFrames; ++step)
    PressFor(*from + (end - *from) * (static_cast<float>(step) / kDragMoveFrames), true, 1);
  // Holds still at the exact end for one frame before letting go, so the release does not share a
  // frame with movement. The whole drag takes 15 frames: press, 12 moves, hold and release.
  PressFor(end, true, 1);
  PressFor(end, false, 1);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const FocusCommand& command) {
  if (auto refused = NeedsGame("focus")) return *refused;
  platform_->SetFocus(command.hasFocus);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const RestartCommand&) {
  if (auto refused = NeedsGame("restart")) return *refused;
  // The game loses focus before it quits, as an app sent to the background would. The data folder,
  // the script's remote values and unused outcomes carry over to the new launch.
  platform_->SetFocus(false);
  platform_->Quit();
  return LaunchGame();
}

RunOutcome ScriptRunner::Execute(const RewardedAdCommand& command) {
  // Added to the end of the queue, so several lines line up several outcomes. This works before
  // the launch too.
  outcomes_->rewarded.push_back(command.outcome);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const InterstitialAdCommand& command) {
  outcomes_->interstitial.push_back(command.availability);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const StoreCommand& command) {
  outcomes_->purchases.push_back(command.outcome);
  return Ok();
}

RunOutcome ScriptRunner::Execute(const ScreenshotCommand& command) {
  const std::string problem = platform_->Screenshot(command.file);
  // A failed screenshot is only noted and the script goes on, so it does not affect the exit code.
  if (!problem.empty()) notes_ << "line " << lineNumber_ << ": screenshot " << command.file << ": " << problem << "\n";
  return Ok();
}

RunOutcome ScriptRunner::Execute(const StateCommand&) {
  if (auto refused = NeedsGame("state")) return *refused;
  // std::endl flushes, so a program reading the output gets the state at once.
  out_ << StateLine(DescribeState(*platform_)) << std::endl;
  return Ok();
}

}  // namespace sim
