/*
 * Turns the command line into DesktopOptions or a message saying what is wrong with it.
 * ParseDesktopOptions walks the arguments in pairs of option and value, storing paths through
 * PathSlot and the frame count through PositiveCount. Rules that involve several options are
 * checked after the walk, so the order of options does not matter.
 */
#include "app/desktop/desktop_options.h"

#include <charconv>

namespace desktop {
namespace {

// The pointer leads into `options`, so writing through it sets the option. Null means the name
// takes no path, which includes --frames.
std::optional<std::filesystem::path>* PathSlot(DesktopOptions& options, std::string_view arg) {
  if (arg == "--data-dir") return &options.dataDir;
  if (arg == "--levels") return &options.levelsDir;
  if (arg == "--remote-config") return &options.remoteConfig;
  if (arg == "--screenshot") return &options.screenshot;
  if (arg == "--script") return &options.script;
  if (arg == "--state-out") return &options.stateOut;
  return nullptr;
}

// The whole text must be digits of a number above zero: "12" gives 12, while "0", "12x" and "+5"
// give nothing.
std::optional<int64_t> PositiveCount(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

std::variant<DesktopOptions, std::string> ParseDesktopOptions(const std::vector<std::string_view>& args) {
  DesktopOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool knows = PathSlot(options, arg) || arg == "--frames";
    if (!knows) return "unknown option " + std::string(arg);
    if (i + 1 == args.size()) return std::string(arg) + " needs a value";
    const std::string_view value = args[++i];
    if (arg == "--frames") {
      options.frames = PositiveCount(value);
      if (!options.frames) return "--frames needs a whole number of frames above 0, not " + std::string(value);
    } else {
      *PathSlot(options, arg) = std::filesystem::path(value);
    }
  }
  if (options.script && (options.screenshot || options.frames))
    return "--script runs its own frames and takes its own screenshots; leave out --screenshot and --frames";
  // Runs after the --script check, so this default cannot be mistaken for a --frames the user
  // gave.
  if (options.screenshot && !options.frames) options.frames = kScreenshotFrames;
  return options;
}

}  // namespace desktop
