#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sim {

// corvalle-sim [--data-dir DIR] [--levels DIR] [--remote-config FILE] [SCRIPT]
struct SimOptions {
  std::optional<std::filesystem::path> dataDir{};  // a fresh temporary folder when absent
  std::optional<std::filesystem::path> levelsDir{};
  std::optional<std::filesystem::path> remoteConfig{};
  std::optional<std::filesystem::path> script{};  // standard input when absent
};

inline constexpr const char* kUsage =
    "usage: corvalle-sim [--data-dir DIR] [--levels DIR] [--remote-config FILE] [SCRIPT]";

// The options, or what is wrong with the command line.
std::variant<SimOptions, std::string> ParseSimOptions(const std::vector<std::string_view>& args);

}  // namespace sim
