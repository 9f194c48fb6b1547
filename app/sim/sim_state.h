#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/pref_value.h"

namespace eng {
class Engine;
class AppHost;
}

namespace sim {

// The `state` line of the running game: t (seconds since the launch), clock,
// screens, events, prefs, the game's own fields, and the hash of the prefs
// and the game's fields (never of t, clock, screens or events, which differ
// between equal boards).
nlohmann::json DescribeState(eng::AppHost& platform);
// The same for a game on any platform: `seconds` since the launch is the
// platform's to say; the clock is the engine's wall clock.
nlohmann::json DescribeState(eng::Engine& engine, double seconds);
// A state as the simulator prints it: one line of JSON, any text that is not
// UTF-8 replaced rather than refused.
std::string StateLine(const nlohmann::json& state);

// Every stored preference: integers and floats as JSON numbers (a float in
// the shortest decimal that reads back as the same float), texts as strings.
nlohmann::json PrefsAsJson(const std::map<std::string, eng::PrefValue>& prefs);

}  // namespace sim
