#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/sim/script_command.h"
#include "app/sim/sim_options.h"
#include "app/sim/temp_data_dir.h"
#include "engine/remote/remote_values.h"
#include "game/app/game_app.h"
#include "game/services/publisher/scripted_outcomes.h"
#include "platform/headless/headless_platform.h"

namespace sim {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadLine = 2;  // a line the script should not hold

struct RunOutcome {
  int exitCode = kExitOk;
  std::string message;  // "line N: ..." when a line failed
};

// Makes the device a script plays on, over a data folder.
using HostMaker = std::function<std::unique_ptr<eng::AppHost>(const std::filesystem::path& dataDir)>;

// Plays a script on the game: one command per line, each acting at the
// current virtual time. The device is the headless platform unless the
// program brings its own (the desktop game plays scripts in its window).
class ScriptRunner {
 public:
  // State lines go to `out`; notes for the script's author to `notes`.
  ScriptRunner(SimOptions options, std::ostream& out, std::ostream& notes, HostMaker makeHost = {});
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs every line, stopping at the first that fails.
  RunOutcome Run(std::istream& script);
  // Runs the script's next line (lines are counted for the messages).
  RunOutcome RunLine(std::string_view line);

  const std::filesystem::path& DataDir() const { return dataDir_; }
  eng::AppHost& Platform() { return *platform_; }

 private:
  RunOutcome SetUp(const SimOptions& options, const HostMaker& makeHost);
  RunOutcome Execute(const ScriptCommand& command);
  RunOutcome Execute(const PrefCommand& command);
  RunOutcome Execute(const RemoteCommand& command);
  RunOutcome Execute(const ClockCommand& command);
  RunOutcome Execute(const LaunchCommand& command);
  RunOutcome Execute(const WaitCommand& command);
  RunOutcome Execute(const TapCommand& command);
  RunOutcome Execute(const DragCommand& command);
  RunOutcome Execute(const FocusCommand& command);
  RunOutcome Execute(const RestartCommand& command);
  RunOutcome Execute(const RewardedAdCommand& command);
  RunOutcome Execute(const InterstitialAdCommand& command);
  RunOutcome Execute(const StoreCommand& command);
  RunOutcome Execute(const ScreenshotCommand& command);
  RunOutcome Execute(const StateCommand& command);

  RunOutcome LaunchGame();
  void SetUpProcess(eng::Engine& engine) const;
  // Why `command` cannot run now, if the game is not running.
  std::optional<RunOutcome> NeedsGame(std::string_view command) const;
  std::optional<eng::Vec2> Target(const std::string& target, RunOutcome& failure);
  void WarnOfMismatch(const std::string& target, eng::Vec2 point);
  void PressFor(eng::Vec2 point, bool pressed, int64_t frames);

  std::ostream& out_;
  std::ostream& notes_;
  std::optional<TempDataDir> tempDir_;  // declared first: removed after the platform has closed the store
  std::filesystem::path dataDir_;
  std::unique_ptr<eng::AppHost> platform_;
  cv::GameContent content_ = cv::GameContent::Shipped();
  eng::RemoteValues remoteBase_;                            // shipped, then --remote-config
  nlohmann::json scriptRemote_ = nlohmann::json::object();  // the script's `remote` lines
  std::shared_ptr<cv::ScriptedOutcomes> outcomes_ = std::make_shared<cv::ScriptedOutcomes>();
  RunOutcome setUpFailure_;
  int lineNumber_ = 0;
};

}  // namespace sim
