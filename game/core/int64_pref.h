#pragma once
#include <cstdint>
#include <string>

namespace cv {

// A 64-bit integer under key K, stored as two 32-bit integers:
// K + "_lowBits" and K + "_highBits".
class Int64Pref {
 public:
  static int64_t Get(const std::string& key, int64_t def = 0);
  static void Set(const std::string& key, int64_t value);
};

}  // namespace cv
