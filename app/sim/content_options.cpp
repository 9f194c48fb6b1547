/*
 * Applies the content options to the caller's `content` and `remote`, stopping at the first option
 * that cannot be used.
 */
#include "app/sim/content_options.h"

#include "engine/remote/remote_values.h"
#include "game/app/game_app.h"

namespace sim {

std::string ApplyContentOptions(const std::optional<std::filesystem::path>& levelsDir,
                                const std::optional<std::filesystem::path>& remoteConfig, cv::GameContent& content,
                                eng::RemoteValues& remote) {
  if (levelsDir) {
    if (!std::filesystem::is_directory(*levelsDir)) return "--levels " + levelsDir->string() + ": no such folder";
    content.levelsDir = *levelsDir;
  }
  // Order matters: values laid later win, so the shipped file goes first and the user's file over
  // it.
  remote.OverlayFile(content.remoteConfigFile);
  if (remoteConfig && !remote.OverlayFile(*remoteConfig))
    return "--remote-config " + remoteConfig->string() + ": not a readable JSON object";
  return {};
}

}  // namespace sim
