#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "engine/prefs/pref_value.h"
#include "game/services/publisher/scripted_outcomes.h"

namespace sim {

// One line of a script, read but not yet run. Targets stay text: what they
// name is only known in the running scene.
struct PrefCommand {
  std::string key;
  eng::PrefValue value;
};
struct RemoteCommand {
  std::string key;
  nlohmann::json value;
};
struct ClockCommand {
  std::optional<int64_t> setTicks;  // else move forward by advanceSeconds
  double advanceSeconds = 0;
};
struct LaunchCommand {};
struct WaitCommand {
  int64_t frames = 1;
};
struct TapCommand {
  std::string target;
};
struct DragCommand {
  std::string from;
  std::string to;
};
struct FocusCommand {
  bool hasFocus = true;
};
struct RestartCommand {};
struct RewardedAdCommand {
  cv::RewardedOutcome outcome;
};
struct InterstitialAdCommand {
  cv::InterstitialAvailability availability;
};
struct StoreCommand {
  cv::PurchaseOutcome outcome;
};
struct ScreenshotCommand {
  std::string file;
};
struct StateCommand {};

using ScriptCommand = std::variant<PrefCommand, RemoteCommand, ClockCommand, LaunchCommand, WaitCommand, TapCommand,
                                   DragCommand, FocusCommand, RestartCommand, RewardedAdCommand, InterstitialAdCommand,
                                   StoreCommand, ScreenshotCommand, StateCommand>;

}  // namespace sim
