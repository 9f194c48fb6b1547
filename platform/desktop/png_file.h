#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

// Writes RGBA pixels (rows from the top) as a PNG: empty when written, else
// why not.
std::string WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace desktop
