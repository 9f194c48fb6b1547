/*
 * Drives an audio source through a real engine and checks its playing state, the play record, and
 * the calls sent to an output that writes each one down as text. The fixture installs that output
 * and makes the source before each test. Tests move time on by running frames, so lengths of sound
 * are counted in sixtieths of a second. Voice numbers tie later stop and volume calls to the play
 * that began them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/audio/audio_play_record.h"
#include "engine/audio/audio_routing.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {
namespace {

constexpr double kFrame = 1.0 / 60;

// Writes each call it receives as one line.
class ScriptedOutput : public AudioOutput {
 public:
  std::vector<std::string> calls;
  void Play(const AudioClip& clip, float volume, float pitch, bool loop, uint64_t voiceId) override {
    calls.push_back("play " + clip.name + " v=" + Num(volume) + " p=" + Num(pitch) + (loop ? " loop" : "") +
                    " #" + std::to_string(voiceId));
  }
  void Stop(uint64_t voiceId) override { calls.push_back("stop #" + std::to_string(voiceId)); }
  void SetVolume(uint64_t voiceId, float volume) override {
    calls.push_back("volume #" + std::to_string(voiceId) + " v=" + Num(volume));
  }

 private:
  // Cuts to a whole percentage, for pitch as well as volume: 0.25 gives "25%" and pitch 1 gives
  // "100%".
  static std::string Num(float v) { return std::to_string(static_cast<int>(v * 100)) + "%"; }
};

// A clip lasting `seconds` at 1000 samples a second.
AudioClipPtr Clip(const std::string& name, double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 1000;
  // Half a second becomes 500 samples. They are all silent, as only the length and the name matter
  // to these tests.
  clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return clip;
}

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    AudioRouting::Current().output = output;
    engine.Frame(kFrame);  // the first frame does not advance time
    source = NewGameObject("Board")->AddComponent<AudioSource>();
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
  }

  Engine engine;
  std::shared_ptr<ScriptedOutput> output = std::make_shared<ScriptedOutput>();
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlayAndOneShotsAreRecordedAndSentToTheOutput) {
  source->clip = Clip("music", 2);
  source->volume = 0.5f;
  source->loop = true;
  source->Play();
  // Six frames of 1/60 s put the one-shot 0.1 s after the music in the record.
  RunFrames(6);
  source->PlayOneShot(Clip("click", 0.1), 0.5f);

  const auto& entries = AudioPlayRecord::Current().entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].clip, "music");
  EXPECT_EQ(entries[0].source, "Board");
  EXPECT_FLOAT_EQ(entries[0].volume, 0.5f);
  EXPECT_EQ(entries[1].clip, "click");
  // A one-shot's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(entries[1].volume, 0.25f);
  EXPECT_NEAR(entries[1].time - entries[0].time, 0.1, 1e-9);
  EXPECT_EQ(output->calls, (std::vector<std::string>{"play music v=50% p=100% loop #1", "play click v=25% p=100% #2"}));
}

struct LengthCase {
  const char* label;
  float pitch;
  double timeScale;
  int framesStillPlaying;  // the clip lasts half a second at pitch 1
  int framesFinished;
};

class PlayLength : public AudioTest, public testing::WithParamInterface<LengthCase> {};

// Sounds run on unscaled time, and a higher pitch plays them faster.
TEST_P(PlayLength, IsPlayingUntilTheClipHasRun) {
  const LengthCase& c = GetParam();
  Time::SetScale(c.timeScale);
  source->clip = Clip("pop", 0.5);
  source->pitch = c.pitch;
  source->Play();

  RunFrames(c.framesStillPlaying);
  EXPECT_TRUE(source->IsPlaying());
  // Runs only the remaining frames, because framesFinished counts from the start of play.
  RunFrames(c.framesFinished - c.framesStillPlaying);
  EXPECT_FALSE(source->IsPlaying());
}

// Half a second is 30 frames, so the checks at 27 and 33 leave three frames of slack on either
// side. At pitch 2 the clip takes 15 frames, checked at 12 and 18. A time scale of 0 must change
// nothing. The labels serve as test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlayLength,
                         testing::Values(LengthCase{"NormalPitch", 1, 1, 27, 33},
                                         LengthCase{"GamePaused", 1, 0, 27, 33},
                                         LengthCase{"DoublePitch", 2, 1, 12, 18}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioTest, OneShotsKeepTheSourcePlayingUntilTheyEnd) {
  source->PlayOneShot(Clip("chime", 0.5));
  RunFrames(27);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(6);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, StopSilencesTheClipAndEveryOneShot) {
  source->clip = Clip("music", 5);
  source->loop = true;
  source->Play();
  source->PlayOneShot(Clip("click", 5));
  source->Stop();

  EXPECT_FALSE(source->IsPlaying());
  // Calls 0 and 1 are the two plays; the stops follow in the order the voices began.
  EXPECT_EQ(output->calls.at(2), "stop #1");
  EXPECT_EQ(output->calls.at(3), "stop #2");
}

// A muted source still plays, silently, and is heard once unmuted.
TEST_F(AudioTest, MuteIsRecordedAndFollowedWhilePlaying) {
  source->clip = Clip("music", 5);
  source->mute = true;
  source->Play();
  EXPECT_TRUE(AudioPlayRecord::Current().entries.at(0).muted);

  source->mute = false;
  // The new mute value reaches the output while a frame runs, as a volume change on the same voice
  // rather than a second play.
  RunFrames(1);
  EXPECT_EQ(output->calls, (std::vector<std::string>{"play music v=0% p=100% #1", "volume #1 v=100%"}));
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
  // Drops messages captured earlier, so the warnings found below come from this test.
  Log::ClearCapture();
  source->Play();
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no clip"));

  source->clip = Clip("pop", 1);
  source->SetEnabled(false);
  source->Play();
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "disabled"));

  EXPECT_TRUE(AudioPlayRecord::Current().entries.empty());
  EXPECT_TRUE(output->calls.empty());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
  // The fixture's source was added before playOnAwake was set, so it is switched off and on again
  // to go through enabling with the flag and clip in place.
  source->SetEnabled(false);
  source->clip = Clip("theme", 1);
  source->playOnAwake = true;
  source->SetEnabled(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(AudioPlayRecord::Current().Count("theme"), 1);
}

}  // namespace
}  // namespace eng
