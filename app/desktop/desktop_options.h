#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace desktop {

struct DesktopOptions {
  std::optional<std::filesystem::path> dataDir{};
  std::optional<std::filesystem::path> levelsDir{};
  std::optional<std::filesystem::path> remoteConfig{};
  std::optional<std::filesystem::path> screenshot{};
  std::optional<int64_t> frames{};
  std::optional<std::filesystem::path> script{};
  std::optional<std::filesystem::path> stateOut{};
};

inline constexpr const char* kUsage =
    "usage: corvalle [--data-dir DIR] [--levels DIR] [--remote-config FILE]\n"
    "                [--screenshot FILE] [--frames N] [--script FILE] [--state-out FILE]";

// Frames run before a --screenshot without --frames: one second.
inline constexpr int64_t kScreenshotFrames = 60;

// The options, or what is wrong with the command line.
std::variant<DesktopOptions, std::string> ParseDesktopOptions(const std::vector<std::string_view>& args);

}  // namespace desktop
