#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// Integer arrays in the preference store: one string holding the standard
// Base64 text of the tag byte 1 followed by each integer as 4 bytes, least
// significant first. A missing or malformed value reads as an empty array
// (malformed ones are logged with the key).
class IntArrayPref {
 public:
  static std::vector<int32_t> Get(const std::string& key);
  static void Set(const std::string& key, const std::vector<int32_t>& values);

  // The codec on its own; `key` only names the value in log lines.
  static std::string Encode(const std::vector<int32_t>& values);
  static std::vector<int32_t> Decode(std::string_view text, std::string_view key);
};

}  // namespace cv
