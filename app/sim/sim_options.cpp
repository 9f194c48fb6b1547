/*
 * Reads the arguments in one pass and stops at the first that is wrong.
 */
#include "app/sim/sim_options.h"

namespace sim {

std::variant<SimOptions, std::string> ParseSimOptions(const std::vector<std::string_view>& args) {
  SimOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::optional<std::filesystem::path>* slot = nullptr;
    if (arg == "--data-dir") slot = &options.dataDir;
    if (arg == "--levels") slot = &options.levelsDir;
    if (arg == "--remote-config") slot = &options.remoteConfig;
    // The next argument is taken as the value even if it starts with a dash, and a repeated flag
    // overwrites the earlier value.
    if (slot) {
      if (i + 1 == args.size()) return std::string(arg) + " needs a value";
      *slot = std::filesystem::path(args[++i]);
    } else if (arg.starts_with("-") && arg != "-") {
      return "unknown option " + std::string(arg);
    } else if (options.script) {
      return "only one SCRIPT may be given (" + std::string(arg) + " is a second)";
    } else {
      // A lone "-" also arrives here and is stored as the script path.
      options.script = std::filesystem::path(arg);
    }
  }
  return options;
}

}  // namespace sim
