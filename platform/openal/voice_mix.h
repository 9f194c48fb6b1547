#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// How loud a clip can still get from any point of it on, kept per block of
// samples. Most of the game's sounds are loud at the start and fade, so a
// voice near its end takes little of the mix.
class PeakEnvelope {
 public:
  static constexpr int kBlockSamples = 256;

  explicit PeakEnvelope(const std::vector<float>& samples);

  float Peak() const { return suffixPeaks_.empty() ? 0.0f : suffixPeaks_.front(); }
  // The loudest sample at or after `sampleOffset`; a looping voice comes
  // round again, so it can always reach the clip's peak.
  float RemainingPeak(int64_t sampleOffset, bool loop) const;

 private:
  std::vector<float> suffixPeaks_;  // per block: the loudest sample from there to the end
};

// One playing voice as the mix sees it.
struct VoiceLevel {
  float volume = 1;
  float remainingPeak = 0;
  float Loudest() const { return volume * remainingPeak; }
};

// The gain shared by all voices that keeps their summed peaks, the loudest
// the mix can get, at or under `headroom`: 1 when they fit already.
float MixScale(const std::vector<VoiceLevel>& voices, float headroom);

// The voice to give up when every voice is taken: the one with the least
// left to be heard (the first of equals, the oldest when they are in the
// order they started).
size_t QuietestVoice(const std::vector<VoiceLevel>& voices);

}  // namespace eng
