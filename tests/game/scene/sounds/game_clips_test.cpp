/*
 * Checks the game's sound clips and the synth class beside them. A table pairs each clip with its
 * expected name and length, and the first two tests walk it, so a clip left out of the table is
 * not covered by them. The last test measures plain synth output, where pitch and silence can be
 * counted exactly.
 */
#include "game/scene/sounds/game_clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/scene/sounds/synth.h"

namespace cv::sounds {
namespace {

// `field` is a pointer to member, so one row can read its clip from the shared set and from a
// freshly made one. Both length bounds are inclusive.
struct ClipCase {
  eng::AudioClipPtr GameClips::*field;
  std::string name;
  double shortest;  // seconds
  double longest;
};

const std::vector<ClipCase> kClips = {
    {&GameClips::completed, "completed", 0.8, 2.0},  {&GameClips::boltHit, "boltHit", 0.2, 0.8},
    {&GameClips::combo, "combo", 0.2, 0.6},          {&GameClips::bottomMenuTap, "bottomMenuTap", 0.02, 0.15},
    {&GameClips::nutClick, "nutClick", 0.03, 0.15},  {&GameClips::collectCoin, "collectCoin", 0.2, 0.7},
    {&GameClips::popUpOpen, "popUpOpen", 0.05, 0.3}, {&GameClips::increaseText, "increaseText", 0.02, 0.1},
    {&GameClips::flip, "flip", 0.1, 0.4},            {&GameClips::shuffle, "shuffle", 0.3, 1.0},
    {&GameClips::failure, "failure", 0.8, 2.0},      {&GameClips::wheelGun, "wheelGun", 0.3, 1.0},
    {&GameClips::openGift, "openGift", 0.4, 1.2},
};

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Loudest sample within `count` samples of either end: a sound that starts
// or stops at full level is heard as a click.
float EdgeLevel(const std::vector<float>& s, size_t count) {
  float level = 0;
  // Walks inwards from both ends at once. The size check keeps a clip shorter than `count` in
  // range, and an empty one gives 0.
  for (size_t i = 0; i < count && i < s.size(); ++i)
    level = std::max({level, std::abs(s[i]), std::abs(s[s.size() - 1 - i])});
  return level;
}

TEST(GameClips, EachIsAudibleWithinRangeAndOfItsLength) {
  const GameClips& clips = GameClips::Shared();
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const eng::AudioClipPtr& clip = clips.*c.field;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, c.name);
    ASSERT_FALSE(clip->samples.empty());
    for (float s : clip->samples) ASSERT_TRUE(std::isfinite(s) && std::abs(s) <= 1.0f) << s;
    EXPECT_GT(Peak(clip->samples), 0.3f);
    EXPECT_GE(clip->Duration(), c.shortest);
    EXPECT_LE(clip->Duration(), c.longest);
    // A 2000th of the rate is half a millisecond, 16 samples at 32000 Hz. The limit is a share of
    // the clip's own peak, so quiet and loud clips are held to the same rule.
    EXPECT_LT(EdgeLevel(clip->samples, clip->sampleRate / 2000), 0.2f * Peak(clip->samples));
  }
}

// Samples are compared exactly, so a sound that used differently seeded noise on each build would
// fail here.
TEST(GameClips, TheSameSoundsEveryBuild) {
  const GameClips again = GameClips::Make();
  for (const ClipCase& c : kClips) EXPECT_EQ((again.*c.field)->samples, (GameClips::Shared().*c.field)->samples) << c.name;
}

TEST(Synth, ToneSoundsAtItsPitchAndNoiseFillsItsLength) {
  constexpr int kRate = 32000;
  Synth tone(kRate);
  tone.Add(0, Synth::Tone{1000, 1.0f, {{1, 1, 0}}});
  const std::vector<float> toneSamples = tone.Finish(0.5f);
  // A 1000 Hz tone lasting one second changes sign twice a cycle, hence about 2000 crossings. Zero
  // counts as not negative, so a sample of exactly zero is not counted twice.
  int crossings = 0;
  for (size_t i = 1; i < toneSamples.size(); ++i) crossings += (toneSamples[i - 1] < 0) != (toneSamples[i] < 0);
  EXPECT_NEAR(crossings, 2000, 4);
  EXPECT_NEAR(Peak(toneSamples), 0.5f, 1e-6f);

  Synth noise(kRate);
  noise.Add(0.5f, Synth::Noise{0.25f, 1000, 4000, 1, 0});
  const std::vector<float> noiseSamples = noise.Finish(1);
  // The noise starts at 0.5 s and lasts 0.25 s, giving 0.75 * 32000 = 24000 samples, of which the
  // first 16000 must be silent.
  EXPECT_EQ(noiseSamples.size(), static_cast<size_t>(0.75f * kRate));
  EXPECT_EQ(Peak({noiseSamples.begin(), noiseSamples.begin() + kRate / 2}), 0.0f);
}

}  // namespace
}  // namespace cv::sounds
