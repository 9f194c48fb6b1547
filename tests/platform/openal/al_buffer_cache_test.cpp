/*
 * Checks the conversion of float samples to 16-bit ones: 0.5 scales to 16383.5 and rounds to
 * 16384, and NaN becomes silence.
 */
#include "platform/openal/al_buffer_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace eng {
namespace {

TEST(ToPcm16, RoundsToFullScaleAndClampsWhatIsOutside) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<int16_t> pcm = ToPcm16({0.0f, 1.0f, -1.0f, 0.5f, 1.7f, -3.0f, nan});
  EXPECT_EQ(pcm, (std::vector<int16_t>{0, 32767, -32767, 16384, 32767, -32767, 0}));
}

}  // namespace
}  // namespace eng
