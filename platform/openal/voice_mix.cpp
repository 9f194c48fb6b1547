/*
 * Works out how loud each voice can still become and, from that, the shared gain and the voice to
 * drop.
 */
#include "platform/openal/voice_mix.h"

#include <algorithm>
#include <cmath>

namespace eng {

PeakEnvelope::PeakEnvelope(const std::vector<float>& samples) {
  // Rounds up so that a partly filled last block counts: 600 samples make (600 + 255) / 256 = 3
  // blocks.
  const size_t blocks = (samples.size() + kBlockSamples - 1) / kBlockSamples;
  suffixPeaks_.assign(blocks, 0.0f);
  for (size_t i = 0; i < samples.size(); ++i) {
    float& block = suffixPeaks_[i / kBlockSamples];
    block = std::max(block, std::abs(samples[i]));
  }
  // Runs from the end so that each block takes in the ones after it: 0.2, 0.9, 0.1 becomes 0.9,
  // 0.9, 0.1. Zero or one block skips the loop.
  for (size_t b = blocks; b-- > 1;) suffixPeaks_[b - 1] = std::max(suffixPeaks_[b - 1], suffixPeaks_[b]);
}

float PeakEnvelope::RemainingPeak(int64_t sampleOffset, bool loop) const {
  if (loop) return Peak();
  // Offset 300 falls in block 1, which starts at sample 256, so the result may include samples
  // already played but is not too low.
  const int64_t block = std::max<int64_t>(0, sampleOffset) / kBlockSamples;
  return block < static_cast<int64_t>(suffixPeaks_.size()) ? suffixPeaks_[block] : 0.0f;
}

float MixScale(const std::vector<VoiceLevel>& voices, float headroom) {
  float loudest = 0;
  for (const VoiceLevel& v : voices) loudest += v.Loudest();
  return loudest > headroom ? headroom / loudest : 1.0f;
}

size_t QuietestVoice(const std::vector<VoiceLevel>& voices) {
  size_t quietest = 0;
  for (size_t i = 1; i < voices.size(); ++i)
    if (voices[i].Loudest() < voices[quietest].Loudest()) quietest = i;
  return quietest;
}

}  // namespace eng
