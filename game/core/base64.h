#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// The standard Base64 alphabet with '=' padding, as the preference store's
// integer arrays are written.
std::string Base64Encode(std::span<const uint8_t> bytes);
// Nothing when the text is not padded Base64 of the standard alphabet.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace cv
