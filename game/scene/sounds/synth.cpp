#include "game/scene/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cv::sounds {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Every event fades in over at least this long: a level that jumps from
// silence is heard as a click.
constexpr float kEdgeSeconds = 0.003f;
// A tone lets go over this share of its length, so a note that still rings
// ends in a release instead of a cut.
constexpr float kReleaseShare = 0.2f;

// Rises over `rise` samples and falls over `fall` samples at the end of
// `count`, 1 in between.
float EdgeRamp(int index, int count, int rise, int fall) {
  const float in = rise > 0 ? std::min(1.0f, static_cast<float>(index) / rise) : 1.0f;
  const float out = fall > 0 ? std::min(1.0f, static_cast<float>(count - 1 - index) / fall) : 1.0f;
  return std::max(0.0f, std::min(in, out));
}

// A band-pass filter that stays stable however its centre moves
// (a trapezoidal state-variable filter).
class BandPass {
 public:
  float Run(float input, float centreHertz, int sampleRate) {
    const float g = std::tan(kPi * std::clamp(centreHertz, 20.0f, 0.45f * sampleRate) / sampleRate);
    constexpr float kDamping = 1.2f;  // a wide band: breathy, not whistling
    const float h = 1 / (1 + g * (g + kDamping));
    const float high = (input - (kDamping + g) * s1_ - s2_) * h;
    const float band = g * high + s1_;
    s1_ = g * high + band;
    const float low = g * band + s2_;
    s2_ = g * band + low;
    return band;
  }

 private:
  float s1_ = 0, s2_ = 0;
};

}  // namespace

Synth::Synth(int sampleRate, uint32_t noiseSeed) : sampleRate_(sampleRate), noiseState_(noiseSeed | 1u) {}

float& Synth::At(int index) {
  if (index >= static_cast<int>(samples_.size())) samples_.resize(index + 1, 0.0f);
  return samples_[index];
}

float Synth::NextNoise() {
  // xorshift32: the same noise every run, on every platform.
  noiseState_ ^= noiseState_ << 13;
  noiseState_ ^= noiseState_ >> 17;
  noiseState_ ^= noiseState_ << 5;
  return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

void Synth::Add(float startSeconds, const Tone& tone) {
  const int first = static_cast<int>(startSeconds * sampleRate_);
  const int count = static_cast<int>(tone.seconds * sampleRate_);
  const int rise = std::max(1, static_cast<int>(std::max(tone.attackSeconds, kEdgeSeconds) * sampleRate_));
  const int fall = std::max(static_cast<int>(kEdgeSeconds * sampleRate_), static_cast<int>(kReleaseShare * count));
  float phase = 0;  // in cycles of the fundamental
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / sampleRate_;
    const float progress = static_cast<float>(i) / count;
    const float wobble = 1 + tone.vibratoDepth * std::sin(2 * kPi * tone.vibratoHertz * t);
    phase += tone.hertz * (1 + (tone.glideTo - 1) * progress) * wobble / sampleRate_;
    float value = 0;
    for (const Partial& p : tone.partials) value += p.gain * std::exp(-p.decay * t) * std::sin(2 * kPi * p.ratio * phase);
    At(first + i) += value * EdgeRamp(i, count, rise, fall);
  }
}

void Synth::Add(float startSeconds, const Noise& noise) {
  const int first = static_cast<int>(startSeconds * sampleRate_);
  const int count = static_cast<int>(noise.seconds * sampleRate_);
  const int edge = static_cast<int>(kEdgeSeconds * sampleRate_);
  const float peakAt = noise.swell * noise.seconds;
  BandPass band;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / sampleRate_;
    const float progress = static_cast<float>(i) / count;
    const float centre = noise.fromHertz * std::pow(noise.toHertz / noise.fromHertz, progress);
    // After its peak the level decays and also falls in a straight line to
    // nothing at the end, so no length of noise stops on a cut.
    const float afterPeak = (t - peakAt) / (noise.seconds - peakAt);
    const float level = t < peakAt ? t / peakAt : std::exp(-noise.decay * (t - peakAt)) * (1 - afterPeak);
    At(first + i) += noise.gain * level * EdgeRamp(i, count, edge, edge) * band.Run(NextNoise(), centre, sampleRate_);
  }
}

std::vector<float> Synth::Finish(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  const float scale = loudest > 0 ? peak / loudest : 0.0f;
  const int count = static_cast<int>(samples_.size());
  const int fall = static_cast<int>(kEdgeSeconds * sampleRate_);
  for (int i = 0; i < count; ++i) samples_[i] *= scale * EdgeRamp(i, count, 0, fall);
  return std::move(samples_);
}

}  // namespace cv::sounds
