/*
 * Checks where the data and state folders land for different environments. Each case is a map of
 * variables wrapped as a reader function, so the process's real environment plays no part in the
 * result.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/desktop/xdg_paths.h"

namespace desktop {
namespace {

EnvironmentReader Environment(std::map<std::string, std::string> values) {
  // The lambda owns the map, and the pointer it returns points into that map, so it is valid only
  // while the lambda lives. An unset variable gives null, which keeps it distinct from one set to
  // an empty string.
  return [values = std::move(values)](const char* name) -> const char* {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : found->second.c_str();
  };
}

struct FolderCase {
  std::map<std::string, std::string> environment;
  const char* data;
  const char* state;
};

class XdgFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(XdgFolders, FollowTheBaseDirectoriesOrTheHomeDefaults) {
  const EnvironmentReader environment = Environment(GetParam().environment);
  EXPECT_EQ(DataFolder(environment), std::filesystem::path(GetParam().data));
  EXPECT_EQ(StateFolder(environment), std::filesystem::path(GetParam().state));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, XdgFolders,
    testing::Values(FolderCase{{{"HOME", "/home/ann"}}, "/home/ann/.local/share/corvalle", "/home/ann/.local/state/corvalle"},
                    FolderCase{{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"XDG_STATE_HOME", "/state"}},
                               "/data/corvalle", "/state/corvalle"},
                    // A relative base directory is invalid and ignored.
                    FolderCase{{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "rel"}, {"XDG_STATE_HOME", ""}},
                               "/home/ann/.local/share/corvalle", "/home/ann/.local/state/corvalle"},
                    FolderCase{{}, "", ""}));

}  // namespace
}  // namespace desktop
