/*
 * Checks that a list of integers survives being stored as one Base64 string, and that a value
 * which cannot be read gives an empty list instead of a failure. The caller sees the same empty
 * list for a missing key and a damaged one, so the tests use the log to tell them apart.
 */
#include "game/core/int_array_pref.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/pref_backend.h"
#include "engine/prefs/prefs.h"
#include "game/core/base64.h"

namespace cv {
namespace {

using Bytes = std::vector<uint8_t>;

class IntArrayPrefTest : public ::testing::Test {
 protected:
  IntArrayPrefTest() { eng::Log::ClearCapture(); }
  eng::Prefs& prefs() { return engine.GetPrefs(); }
  eng::Engine engine;
};

// The stored text, and the bytes it stands for, worked out by hand from the
// format: tag byte 1, then each integer as 4 bytes, least significant first.
TEST_F(IntArrayPrefTest, StoresTheTagByteThenEachIntegerLittleEndianAsBase64) {
  struct Case {
    std::vector<int32_t> values;
    const char* text;
    Bytes bytes;
  };
  // The length follows from the count: {3, 0} is 1 + 2 * 4 = 9 bytes, so 12 characters without
  // padding, while {100} is 5 bytes and needs one "=". The value -2 is 0xfffffffe, hence fe first.
  const Case cases[] = {
      {{}, "AQ==", {1}},
      {{3, 0}, "AQMAAAAAAAAA", {1, 3, 0, 0, 0, 0, 0, 0, 0}},
      {{-2, 0x01020304}, "Af7///8EAwIB", {1, 0xfe, 0xff, 0xff, 0xff, 0x04, 0x03, 0x02, 0x01}},
      {{100}, "AWQAAAA=", {1, 100, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    IntArrayPref::Set("k", c.values);
    EXPECT_EQ(prefs().GetString("k"), c.text);
    EXPECT_EQ(Base64Decode(prefs().GetString("k")), c.bytes);
    EXPECT_EQ(IntArrayPref::Get("k"), c.values);
  }
  EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(IntArrayPrefTest, AMissingKeyReadsAsEmptyWithoutComplaint) {
  EXPECT_TRUE(IntArrayPref::Get("7boltData3").empty());
  EXPECT_TRUE(eng::Log::Captured().empty());
}

TEST_F(IntArrayPrefTest, AMalformedValueReadsAsEmptyAndLogsWhy) {
  struct Case {
    std::string stored;
    const char* line;
  };
  // Three bytes leave an integer cut short, and six leave one byte over after the first integer.
  // The last case has a valid length but another tag, so it gets its own message.
  const Case cases[] = {
      {"not base64!", "Corrupt preference file for 7boltData3"},
      {"", "Corrupt preference file for 7boltData3"},
      {Base64Encode(Bytes{1, 3, 0}), "Corrupt preference file for 7boltData3"},
      {Base64Encode(Bytes{1, 3, 0, 0, 0, 9}), "Corrupt preference file for 7boltData3"},
      {Base64Encode(Bytes{2, 3, 0, 0, 0}), "7boltData3 is not a Int32 array"},
  };
  for (const Case& c : cases) {
    // Several cases expect the same line, so one left from the round before would hide a missing
    // message.
    eng::Log::ClearCapture();
    prefs().SetString("7boltData3", c.stored);
    EXPECT_TRUE(IntArrayPref::Get("7boltData3").empty()) << c.stored;
    EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, c.line)) << c.stored;
  }
}

TEST_F(IntArrayPrefTest, AValueStoredAsAnotherTypeReadsAsEmptyAndIsLogged) {
  prefs().SetInt("0nutPoint1", 5);
  EXPECT_TRUE(IntArrayPref::Get("0nutPoint1").empty());
  EXPECT_TRUE(eng::Log::Contains(eng::LogLevel::Error, "Corrupt preference file for 0nutPoint1"));
}

}  // namespace
}  // namespace cv
