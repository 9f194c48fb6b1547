/*
 * Gathers the running game's state into one JSON object and prints it as a line. The engine's
 * fields go in first, the game adds its own to the same object, and the hash comes last because it
 * covers what both have written.
 */
#include "app/sim/sim_state.h"

#include <cstdlib>

#include "app/sim/state_hash.h"
#include "engine/app/app_host.h"
#include "engine/app/engine.h"
#include "engine/core/decimal_text.h"
#include "engine/prefs/prefs.h"
#include "game/app/game_automation.h"

namespace sim {
namespace {

// 0.1f printed as a double would be 0.10000000149011612.
double ShortestDecimalValue(float value) { return std::strtod(eng::ShortestDecimal(value).c_str(), nullptr); }

nlohmann::json PrefAsJson(const eng::PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  if (const auto* f = std::get_if<float>(&value)) return ShortestDecimalValue(*f);
  // Text is the remaining case; std::get throws if the variant holds some other type.
  return std::get<std::string>(value);
}

// The board and economy: everything but the fields that move with time or
// with what is on show.
nlohmann::json HashedFields(const nlohmann::json& state) {
  nlohmann::json fields = state;
  // Erasing an absent key does nothing, so a state gives the same fields with or without its
  // "hash".
  for (const char* key : {"t", "clock", "screens", "events", "hash"}) fields.erase(key);
  return fields;
}

}  // namespace

nlohmann::json PrefsAsJson(const std::map<std::string, eng::PrefValue>& prefs) {
  // Starting from object() makes an empty store print as {} and not null.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : prefs) out[key] = PrefAsJson(value);
  return out;
}

nlohmann::json DescribeState(eng::AppHost& platform) {
  return DescribeState(platform.GetEngine(), platform.SecondsSinceLaunch());
}

nlohmann::json DescribeState(eng::Engine& engine, double seconds) {
  nlohmann::json state = {
      {"t", seconds},
      {"clock", eng::FormatIsoLocal(engine.Wall().NowTicks())},
      {"screens", nlohmann::json::array()},
      {"events", nlohmann::json::array()},
      {"prefs", PrefsAsJson(engine.GetPrefs().All())},
  };
  cv::DescribeGameState(state);
  state["hash"] = StateHash(HashedFields(state));
  return state;
}

std::string StateLine(const nlohmann::json& state) {
  // An indent of -1 keeps the output on one line.
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sim
