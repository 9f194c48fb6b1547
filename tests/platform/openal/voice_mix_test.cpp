/*
 * Checks the arithmetic that decides how loud the mix may be and which voice to give up. An
 * envelope tells how loud the rest of a clip can still get; that peak times the voice's volume is
 * its share of the sum.
 */
#include "platform/openal/voice_mix.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

constexpr int kBlock = PeakEnvelope::kBlockSamples;

// A loud first block, then a quiet tail: the shape of a struck sound.
std::vector<float> StruckSound() {
  std::vector<float> samples(4 * kBlock, 0.1f);
  // Negative, so the peak has to be taken from absolute values.
  samples[10] = -0.9f;
  samples[3 * kBlock + 5] = 0.3f;
  return samples;
}

TEST(PeakEnvelope, RemainingPeakIsTheLoudestStillToCome) {
  const PeakEnvelope peaks(StruckSound());
  struct Case {
    int64_t offset;
    bool loop;
    float expected;
  };
  // Offset 3 * kBlock + 200 is already past the 0.3 sample but still reports it, because peaks are
  // kept per block. A looping voice at the end has the whole clip ahead again.
  const Case cases[] = {
      {0, false, 0.9f},          {kBlock, false, 0.3f}, {3 * kBlock + 200, false, 0.3f},
      {4 * kBlock, false, 0.0f}, {-5, false, 0.9f},     {4 * kBlock, true, 0.9f},
  };
  EXPECT_FLOAT_EQ(peaks.Peak(), 0.9f);
  for (const Case& c : cases) EXPECT_FLOAT_EQ(peaks.RemainingPeak(c.offset, c.loop), c.expected) << c.offset;
  EXPECT_EQ(PeakEnvelope({}).RemainingPeak(0, true), 0.0f);
}

TEST(MixScale, ScalesTheSummedPeaksDownToTheHeadroomOnly) {
  EXPECT_FLOAT_EQ(MixScale({}, 0.9f), 1.0f);
  // 0.4 + 0.4 = 0.8 stays under 0.9, so nothing is scaled.
  EXPECT_FLOAT_EQ(MixScale({{1, 0.4f}, {0.5f, 0.8f}}, 0.9f), 1.0f);
  const std::vector<VoiceLevel> loud = {{1, 0.8f}, {1, 0.8f}, {0.5f, 0.4f}};  // 1.8 at most
  EXPECT_FLOAT_EQ(MixScale(loud, 0.9f), 0.5f);
}

TEST(QuietestVoice, PicksTheLeastLeftToHearAndTheFirstOfEquals) {
  // The products are 0.5, 0.15 and 0.1; in the next line all three are 0.5.
  EXPECT_EQ(QuietestVoice({{1, 0.5f}, {0.3f, 0.5f}, {1, 0.1f}}), 2u);
  EXPECT_EQ(QuietestVoice({{1, 0.5f}, {0.5f, 1}, {1, 0.5f}}), 0u);
}

}  // namespace
}  // namespace eng
