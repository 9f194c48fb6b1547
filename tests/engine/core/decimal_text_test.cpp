/*
 * Checks the conversion of floats to text and of text to doubles. The writer must give the
 * shortest text that reads back as the same float, and the reader accepts one complete plain
 * decimal or returns nullopt.
 */
#include "engine/core/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng {
namespace {

TEST(ShortestDecimal, WritesTheFewestDigitsThatReadBack) {
  struct Case {
    float value;
    const char* text;
  };
  // The last value is the float nearest one third. Seven 3s would read back as a neighbouring
  // float, so the eighth digit is needed.
  const Case cases[] = {{0.1f, "0.1"}, {1.0f, "1"}, {-2.5f, "-2.5"}, {0.0f, "0"}, {1e20f, "1e+20"},
                        {16777216.0f, "16777216"}, {0.3333333432674407958984375f, "0.33333334"}};
  for (const Case& c : cases) EXPECT_EQ(ShortestDecimal(c.value), c.text);
  // Any float survives the trip, however many digits it needs.
  for (float v : {3.14159265f, 1.17549435e-38f, 3.40282347e38f, 7.0e-45f, 123456.789f})
    EXPECT_EQ(std::strtof(ShortestDecimal(v).c_str(), nullptr), v) << v;
}

TEST(ParseDecimal, ReadsPlainDecimalsAndRefusesEverythingElse) {
  struct Case {
    const char* text;
    double value;
  };
  const Case good[] = {{"0", 0}, {"-2", -2}, {"1.5", 1.5}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000}, {"2.5E-1", 0.25}};
  for (const Case& c : good) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
  // Spaces, a leading plus, hex, inf and nan are forms strtod would take. 1e999 is well formed but
  // overflows a double.
  for (const char* bad : {"", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "0x10", "inf", "nan", "1,5", "--1", "1e999"})
    EXPECT_EQ(ParseDecimal(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace eng
