#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace cv {
struct GameContent;
}
namespace eng {
class RemoteValues;
}

namespace sim {

// Lays the command line's content over the shipped one: the levels of
// --levels in place of the content's own, and the values of --remote-config
// over the shipped remote values (read into `remote` first). Empty when done,
// else what is wrong with the options.
std::string ApplyContentOptions(const std::optional<std::filesystem::path>& levelsDir,
                                const std::optional<std::filesystem::path>& remoteConfig, cv::GameContent& content,
                                eng::RemoteValues& remote);

}  // namespace sim
