// corvalle-sim: plays a script on the game with no window, on a virtual clock,
// and prints the game's state as JSON lines.
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/sim/script_runner.h"
#include "app/sim/sim_options.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  auto parsed = sim::ParseSimOptions(args);
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    std::cerr << "corvalle-sim: " << *problem << "\n" << sim::kUsage << "\n";
    return sim::kExitFailure;
  }
  sim::SimOptions options = std::get<sim::SimOptions>(std::move(parsed));

  std::ifstream file;
  const bool fromStdin = !options.script || *options.script == "-";
  if (!fromStdin) {
    file.open(*options.script);
    if (!file) {
      std::cerr << "corvalle-sim: cannot read the script " << options.script->string() << "\n";
      return sim::kExitFailure;
    }
  }
  sim::ScriptRunner runner(std::move(options), std::cout, std::cerr);
  const sim::RunOutcome outcome = runner.Run(fromStdin ? std::cin : file);
  if (!outcome.message.empty()) std::cerr << "corvalle-sim: " << outcome.message << "\n";
  return outcome.exitCode;
}
