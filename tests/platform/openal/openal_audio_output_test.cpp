/*
 * Plays generated tones through the real audio output and checks which voices sound, how many
 * clips are cached and how far the mix is turned down. The last argument of Play is the voice id,
 * by which the later calls find the voice again. Log capture is shared by the whole process, so
 * tests that count messages clear it first.
 */
#include "platform/openal/openal_audio_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace eng {
namespace {

// OpenAL's null device mixes without any sound hardware, so these tests run
// the real sources and buffers on every machine. It must be chosen before
// OpenAL first reads its settings.
const bool kNullDevice = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

// Makes a sine of one second by default. Over that many samples its peak comes very close to
// `level`, which the mix gain test counts on.
AudioClip Tone(const std::string& name, float level, int samples = 8000) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = 8000;
  for (int i = 0; i < samples; ++i) clip.samples.push_back(level * std::sin(0.3f * i));
  return clip;
}

class OpenAlOutput : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without a device.
  void SetUp() override {
    ASSERT_TRUE(kNullDevice);
    ASSERT_TRUE(output.HasDevice()) << "OpenAL's null device is missing";
  }
  OpenAlAudioOutput output;
};

// Looping voices keep playing however slowly the test runs.
TEST_F(OpenAlOutput, PlaysStopsAndReplacesVoicesById) {
  const AudioClip clip = Tone("hum", 0.5f);
  output.Play(clip, 1, 1, true, 1);
  output.Play(clip, 1, 1, true, 2);
  EXPECT_TRUE(output.IsPlaying(1));
  EXPECT_EQ(output.PlayingVoices(), 2);

  output.Play(clip, 0.5f, 2, true, 2);  // the same voice again: restarted, not doubled
  EXPECT_EQ(output.PlayingVoices(), 2);
  output.Stop(1);
  output.Stop(99);  // unknown: ignored
  // The voice is checked after an update, so it need not be gone the moment Stop returns.
  output.Update(1);
  EXPECT_FALSE(output.IsPlaying(1));
  EXPECT_TRUE(output.IsPlaying(2));
}

TEST_F(OpenAlOutput, UploadsEachDistinctClipOnce) {
  const AudioClip first = Tone("click", 0.5f);
  const AudioClip sameAgain = Tone("click", 0.5f);  // a scene rebuilt makes its clips anew
  output.Play(first, 1, 1, false, 1);
  output.Play(sameAgain, 1, 1, false, 2);
  // Two separate objects with equal name and samples share one upload, so the cache cannot go by
  // address.
  EXPECT_EQ(output.CachedClips(), 1u);
  output.Play(Tone("click", 0.25f), 1, 1, false, 3);
  // The same name with other samples needs its own upload, so the name alone is not enough either.
  EXPECT_EQ(output.CachedClips(), 2u);
}

TEST_F(OpenAlOutput, GivesUpTheQuietestVoiceWhenAllAreTaken) {
  output.Play(Tone("soft", 0.05f), 1, 1, true, 1);
  // Together with voice 1 this takes every voice. kMaxVoices must stay below 100, or the id 100
  // that follows would restart a voice instead of asking for one more.
  for (uint64_t id = 2; id <= OpenAlAudioOutput::kMaxVoices; ++id) output.Play(Tone("loud", 0.5f), 1, 1, true, id);
  output.Play(Tone("loud", 0.5f), 1, 1, true, 100);
  EXPECT_EQ(output.PlayingVoices(), OpenAlAudioOutput::kMaxVoices);
  EXPECT_FALSE(output.IsPlaying(1));
  EXPECT_TRUE(output.IsPlaying(2));
  EXPECT_TRUE(output.IsPlaying(100));
}

TEST_F(OpenAlOutput, ScalesTheMixSoTheSumNeverClips) {
  const AudioClip loud = Tone("loud", 0.8f);
  for (uint64_t id = 1; id <= 4; ++id) output.Play(loud, 1, 1, true, id);
  // Four peaks of 0.8 add up to 3.2.
  EXPECT_FLOAT_EQ(output.MixGain(), OpenAlAudioOutput::kHeadroom / (4 * 0.8f));
  output.SetVolume(1, 0);
  output.SetVolume(2, 0);
  // Voices at volume 0 no longer count, which leaves 1.6.
  EXPECT_FLOAT_EQ(output.MixGain(), OpenAlAudioOutput::kHeadroom / (2 * 0.8f));
  output.Stop(3);
  output.Update(1);
  // Only voice 4 is left, and its 0.8 fits the headroom; the gain stops at 1 and does not amplify.
  EXPECT_FLOAT_EQ(output.MixGain(), 1.0f);
}

TEST_F(OpenAlOutput, DropsSoundsWhileSuspendedAndRefusesEmptyClips) {
  output.SetSuspended(true);
  output.Play(Tone("early", 0.5f), 1, 1, true, 1);
  EXPECT_EQ(output.PlayingVoices(), 0);
  output.SetSuspended(false);

  Log::ClearCapture();
  AudioClip empty;
  empty.name = "nothing";
  output.Play(empty, 1, 1, false, 2);
  output.Play(empty, 1, 1, false, 3);
  // Also shows that the sound dropped during suspension was not kept for later.
  EXPECT_EQ(output.PlayingVoices(), 0);
  // Two attempts with the same empty clip give one message.
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].text, "Sound 'nothing' has no samples to play; it stays silent.");
}

TEST(OpenAlOutputWithoutDevice, StaysSilentAndSaysSoOnce) {
  ASSERT_TRUE(kNullDevice);
  // Cleared before the output is built, so a message from its constructor counts too.
  Log::ClearCapture();
  OpenAlAudioOutput output("no such device");
  EXPECT_FALSE(output.HasDevice());
  const AudioClip clip = Tone("click", 0.5f);
  output.Play(clip, 1, 1, false, 1);
  output.SetVolume(1, 0.5f);
  output.Update(1);
  output.Stop(1);
  EXPECT_EQ(output.PlayingVoices(), 0);
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].text, "No audio device 'no such device' could be opened: the game plays without sound.");
}

}  // namespace
}  // namespace eng
