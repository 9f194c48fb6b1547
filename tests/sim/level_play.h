#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "tests/sim/sim_run.h"

namespace sim::test {

// What a player does to reach the board: the cold start, the level map,
// play, and the level's set-up until its first stacks are in their slots.
inline constexpr const char* kStartLevel = "launch\nwait 3\ntap ui:UILevelHandler.playBtn\nwait 5\n";

// The small levels of tests/sim/levels, played by their own funnel with
// the goals their files give.
inline SimOptions FixtureLevels() { return {.levelsDir = CORVALLE_TEST_DIR "/sim/levels"}; }
inline constexpr const char* kFixtureRemote =
    "remote level_funnel {\"values\": [1, 2, 3]}\n"
    "remote level_funnel_recurring {\"values\": [3]}\n"
    "remote target_values {\"values\": []}\n";

// The bolt of a state with that save id (null when there is none).
inline nlohmann::json BoltOf(const nlohmann::json& state, int prefsId) {
  for (const nlohmann::json& bolt : state["bolts"])
    if (bolt["prefsId"] == prefsId) return bolt;
  return nullptr;
}

// The events of a state with that name.
inline nlohmann::json EventsNamed(const nlohmann::json& state, const std::string& name) {
  nlohmann::json found = nlohmann::json::array();
  for (const nlohmann::json& event : state["events"])
    if (event["name"] == name) found.push_back(event);
  return found;
}

}  // namespace sim::test
