/*
 * Checks Base64 in both directions against known pairs, then checks that malformed text yields no
 * value instead of a partial result.
 */
#include "game/core/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cv {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The test vectors of RFC 4648, section 10.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  // Lengths 0 to 6 meet each padding case, none, one or two signs, at least twice.
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(Bytes(plain)), encoded) << plain;
    EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
  }
}

TEST(Base64, UsesTheStandardAlphabetForTheLastTwoSextets) {
  // The bits 111110 111111 1111 give sextets 62 and 63, then 60 after two zero bits are added.
  EXPECT_EQ(Base64Encode(std::vector<uint8_t>{0xfb, 0xff}), "+/8=");
  EXPECT_EQ(Base64Decode("+/8="), (std::vector<uint8_t>{0xfb, 0xff}));
}

TEST(Base64, RefusesTextThatIsNotPaddedStandardBase64) {
  for (const char* text : {"Zg", "Zg=", "Z===", "Zm=v", "Zm9v=", "Zm-_", "Zm 9", "=Zm9"})
    EXPECT_FALSE(Base64Decode(text).has_value()) << text;
}

}  // namespace
}  // namespace cv
