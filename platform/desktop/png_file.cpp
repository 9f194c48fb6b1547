/*
 * Checks a block of RGBA pixels against its stated size and writes it as a PNG through
 * stb_image_write.
 */
#include "platform/desktop/png_file.h"

#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace desktop {

std::string WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
  // A 540 x 960 picture needs exactly 2,073,600 bytes; a shorter buffer would be read past its
  // end.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return "there is no picture to write (the window has no size)";
  std::error_code error;
  // A failure here is not reported by itself, as the write below then fails.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4))
    return "cannot write " + file.string();
  return {};
}

}  // namespace desktop
