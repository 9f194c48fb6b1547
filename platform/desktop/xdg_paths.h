#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace desktop {

// Reads an environment variable: null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;
const char* ReadProcessEnvironment(const char* name);

// The game's folder under an XDG base directory: $VARIABLE/corvalle when the
// variable holds an absolute path, else $HOME/FALLBACK/corvalle (the XDG
// default). Empty when neither is known.
std::filesystem::path XdgGameFolder(const char* variable, const char* fallbackUnderHome,
                                    const EnvironmentReader& environment = ReadProcessEnvironment);

// Preferences and events: $XDG_DATA_HOME/corvalle (~/.local/share/corvalle).
std::filesystem::path DataFolder(const EnvironmentReader& environment = ReadProcessEnvironment);
// Logs: $XDG_STATE_HOME/corvalle (~/.local/state/corvalle).
std::filesystem::path StateFolder(const EnvironmentReader& environment = ReadProcessEnvironment);

}  // namespace desktop
