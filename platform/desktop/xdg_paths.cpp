/*
 * Works out the game's folders from environment variables, read through a replaceable function.
 */
#include "platform/desktop/xdg_paths.h"

#include <cstdlib>

namespace desktop {
namespace {

constexpr const char* kGameFolder = "corvalle";

}  // namespace

const char* ReadProcessEnvironment(const char* name) { return std::getenv(name); }

// XDG_DATA_HOME=/srv/data gives /srv/data/corvalle; with the value "data" and HOME=/home/player
// the result is /home/player/.local/share/corvalle.
std::filesystem::path XdgGameFolder(const char* variable, const char* fallbackUnderHome,
                                    const EnvironmentReader& environment) {
  // A relative value is invalid by the XDG rules and is ignored.
  if (const char* base = environment(variable); base && *base && std::filesystem::path(base).is_absolute())
    return std::filesystem::path(base) / kGameFolder;
  if (const char* home = environment("HOME"); home && *home)
    return std::filesystem::path(home) / fallbackUnderHome / kGameFolder;
  // Callers must test for this: a file name appended to an empty path is relative to the working
  // directory.
  return {};
}

std::filesystem::path DataFolder(const EnvironmentReader& environment) {
  return XdgGameFolder("XDG_DATA_HOME", ".local/share", environment);
}

std::filesystem::path StateFolder(const EnvironmentReader& environment) {
  return XdgGameFolder("XDG_STATE_HOME", ".local/state", environment);
}

}  // namespace desktop
