#pragma once
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/script_runner.h"

namespace sim::test {

// One simulator run with its output kept: what a test plays and reads back.
struct SimRun {
  explicit SimRun(SimOptions options = {}) : runner(std::move(options), out, notes) {}

  RunOutcome Play(std::string_view script) {
    std::istringstream in{std::string(script)};
    return runner.Run(in);
  }

  std::vector<nlohmann::json> States() const {
    std::vector<nlohmann::json> states;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
    return states;
  }
  nlohmann::json LastState() const { return States().back(); }

  std::ostringstream out;
  std::ostringstream notes;
  ScriptRunner runner;
};

}  // namespace sim::test
