/*
 * Finds the UI font by trying a fixed list of places in order and returns the bytes of the first
 * file that has any.
 */
#include "platform/desktop/ui_font_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace desktop {
namespace {

constexpr const char* kFontName = "Quicksand-Bold.ttf";

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // On Linux this link names the running executable, whatever the working directory is.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

std::vector<unsigned char> LoadUiFont() {
  // The earlier place wins, so a font beside the program goes before an installed one. When
  // ProgramFolder is empty, the first two become fonts/ under the working directory.
  const std::filesystem::path candidates[] = {
      ProgramFolder() / "fonts" / kFontName,
      ProgramFolder().parent_path() / "fonts" / kFontName,
#ifdef CORVALLE_FONT_DIR
      std::filesystem::path(CORVALLE_FONT_DIR) / kFontName,
#endif
      std::filesystem::path("/usr/share/fonts/truetype/quicksand") / kFontName,
  };
  for (const std::filesystem::path& path : candidates) {
    std::ifstream file(path, std::ios::binary);
    if (!file) continue;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An empty file counts as missing and the search goes on.
    if (!bytes.empty()) return bytes;
  }
  eng::Log::Error(std::string("[Desktop] The UI font ") + kFontName +
                  " is not next to the program nor installed (fonts-quicksand); texts are not drawn");
  return {};
}

}  // namespace desktop
