#include "game/scene/sounds/game_clips.h"

#include <memory>
#include <string>

#include "game/scene/sounds/synth.h"

namespace cv::sounds {
namespace {

// High enough for the bright edge of the metal sounds, low enough to stay
// small on the web.
constexpr int kSampleRate = 32000;
// Clips stop short of full scale; the output mixes several at once.
constexpr float kPeak = 0.8f;

using Tone = Synth::Tone;
using Noise = Synth::Noise;
using Partial = Synth::Partial;

eng::AudioClipPtr Clip(const std::string& name, Synth& synth, float peak = kPeak) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = name;
  clip->sampleRate = synth.SampleRate();
  clip->samples = synth.Finish(peak);
  return clip;
}

// A struck bell or glass: a strong fundamental with a few slightly sharp,
// fast-fading overtones.
Tone Bell(float hertz, float seconds, float decay) {
  return {hertz, seconds, {{1, 1, decay}, {2.01f, 0.45f, decay * 1.6f}, {3.02f, 0.22f, decay * 2.4f},
                           {4.17f, 0.12f, decay * 3.5f}}};
}

// Small steel: inharmonic overtones, most of them gone within tens of ms.
Tone Metal(float hertz, float seconds, float decay) {
  return {hertz, seconds, {{1, 1, decay}, {1.47f, 0.7f, decay * 1.3f}, {2.09f, 0.55f, decay * 1.6f},
                           {2.56f, 0.4f, decay * 2}, {3.24f, 0.3f, decay * 2.5f}}, 1, 0.0005f};
}

eng::AudioClipPtr NutClick() {
  Synth s(kSampleRate, 11);
  s.Add(0, Noise{0.012f, 6000, 4000, 0.9f, 300});
  s.Add(0, Metal(2300, 0.07f, 70));
  s.Add(0.004f, Metal(3100, 0.05f, 90));
  return Clip("nutClick", s);
}

eng::AudioClipPtr BoltHit() {
  Synth s(kSampleRate, 12);
  s.Add(0, Noise{0.03f, 3500, 2000, 0.8f, 120});
  s.Add(0, Metal(620, 0.45f, 9));
  s.Add(0.01f, Bell(1240, 0.4f, 10));
  s.Add(0.05f, Noise{0.25f, 1500, 5000, 0.25f, 8, 0.4f});
  return Clip("boltHit", s);
}

eng::AudioClipPtr Completed() {
  Synth s(kSampleRate);
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C E G C
  for (int i = 0; i < 3; ++i) s.Add(0.11f * i, Bell(notes[i], 0.5f, 7));
  s.Add(0.33f, Bell(notes[3], 1.2f, 3.2f));
  s.Add(0.33f, Bell(notes[1] * 2, 1.0f, 4));  // the octave third makes the last note shine
  return Clip("completed", s);
}

eng::AudioClipPtr Combo() {
  Synth s(kSampleRate, 13);
  s.Add(0, Bell(1318.5f, 0.25f, 14));
  s.Add(0.08f, Bell(1975.5f, 0.35f, 9));
  s.Add(0.08f, Noise{0.25f, 7000, 9000, 0.15f, 12, 0.2f});
  return Clip("combo", s, 0.7f);
}

eng::AudioClipPtr BottomMenuTap() {
  Synth s(kSampleRate, 14);
  s.Add(0, Tone{900, 0.05f, {{1, 1, 70}, {2, 0.2f, 90}}, 0.7f, 0.002f});
  s.Add(0, Noise{0.008f, 3000, 3000, 0.3f, 400});
  return Clip("bottomMenuTap", s, 0.6f);
}

eng::AudioClipPtr CollectCoin() {
  Synth s(kSampleRate);
  // Odd overtones give the hollow ring of a coin rather than a bell.
  const std::vector<Partial> ring = {{1, 1, 6}, {3, 0.3f, 10}, {5, 0.12f, 16}};
  s.Add(0, Tone{987.77f, 0.08f, ring});
  s.Add(0.07f, Tone{1318.5f, 0.38f, ring});
  return Clip("collectCoin", s, 0.7f);
}

eng::AudioClipPtr PopUpOpen() {
  Synth s(kSampleRate, 15);
  s.Add(0, Tone{320, 0.12f, {{1, 1, 22}, {2, 0.25f, 30}}, 2.8f, 0.002f});
  s.Add(0, Noise{0.02f, 1200, 2500, 0.3f, 150});
  return Clip("popUpOpen", s, 0.7f);
}

eng::AudioClipPtr IncreaseText() {
  Synth s(kSampleRate);
  s.Add(0, Tone{1760, 0.04f, {{1, 1, 80}, {2, 0.3f, 110}}, 1, 0.001f});
  return Clip("increaseText", s, 0.5f);
}

eng::AudioClipPtr Flip() {
  Synth s(kSampleRate, 16);
  s.Add(0, Noise{0.14f, 600, 3500, 0.9f, 25, 0.6f});
  s.Add(0.12f, Metal(1500, 0.08f, 60));
  return Clip("flip", s, 0.7f);
}

eng::AudioClipPtr Shuffle() {
  Synth s(kSampleRate, 17);
  s.Add(0, Noise{0.32f, 350, 2600, 1, 14, 0.55f});
  s.Add(0.24f, Noise{0.36f, 2600, 500, 0.8f, 10, 0.35f});
  return Clip("shuffle", s);
}

eng::AudioClipPtr Failure() {
  Synth s(kSampleRate);
  // A soft brass voice falling by semitones onto a long, wavering last note.
  const std::vector<Partial> brass = {{1, 1, 2}, {2, 0.5f, 3}, {3, 0.3f, 4}, {4, 0.15f, 5}};
  const float notes[] = {392.0f, 369.99f, 349.23f};  // G F# F
  for (int i = 0; i < 3; ++i) s.Add(0.2f * i, Tone{notes[i], 0.22f, brass, 1, 0.02f});
  s.Add(0.6f, Tone{329.63f, 0.8f, brass, 0.97f, 0.02f, 5.5f, 0.012f});
  return Clip("failure", s, 0.7f);
}

eng::AudioClipPtr WheelGun() {
  Synth s(kSampleRate, 18);
  // Pawl clicks coming faster and faster over a motor whose pitch rises.
  s.Add(0, Tone{110, 0.62f, {{1, 0.35f, 1}, {2, 0.25f, 1}, {3, 0.15f, 1}}, 2.6f, 0.05f});
  float at = 0;
  for (float gap = 0.07f; at < 0.55f; at += gap, gap *= 0.88f) s.Add(at, Metal(1800, 0.03f, 120));
  return Clip("wheelGun", s, 0.7f);
}

eng::AudioClipPtr OpenGift() {
  Synth s(kSampleRate, 19);
  const float notes[] = {783.99f, 987.77f, 1174.7f, 1568.0f, 1975.5f};  // G B D G B
  for (int i = 0; i < 5; ++i) s.Add(0.07f * i, Bell(notes[i], 0.5f, 8));
  s.Add(0.05f, Noise{0.6f, 6000, 10000, 0.2f, 5, 0.3f});
  return Clip("openGift", s);
}

}  // namespace

GameClips GameClips::Make() {
  GameClips clips;
  clips.completed = Completed();
  clips.boltHit = BoltHit();
  clips.combo = Combo();
  clips.bottomMenuTap = BottomMenuTap();
  clips.nutClick = NutClick();
  clips.collectCoin = CollectCoin();
  clips.popUpOpen = PopUpOpen();
  clips.increaseText = IncreaseText();
  clips.flip = Flip();
  clips.shuffle = Shuffle();
  clips.failure = Failure();
  clips.wheelGun = WheelGun();
  clips.openGift = OpenGift();
  return clips;
}

const GameClips& GameClips::Shared() {
  static const GameClips shared = Make();
  return shared;
}

}  // namespace cv::sounds
