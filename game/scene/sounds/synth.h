#pragma once
#include <cstdint>
#include <vector>

namespace cv::sounds {

// The building blocks the game's sounds are made of: pitched tones with
// their own partials and decays, and filtered noise. Everything is written
// into one sample buffer at a start time, so a sound is a short list of
// layered events.
class Synth {
 public:
  explicit Synth(int sampleRate, uint32_t noiseSeed = 1);

  // One overtone of a tone: its frequency as a multiple of the tone's,
  // its level and how fast it dies away (1/e per 1/decay seconds).
  struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 8;
  };
  struct Tone {
    float hertz = 440;
    float seconds = 0.2f;
    std::vector<Partial> partials = {{1, 1, 8}};
    float glideTo = 1;         // the pitch ends at this multiple of `hertz`
    float attackSeconds = 0.004f;
    float vibratoHertz = 0;    // pitch wobble, for the sung notes
    float vibratoDepth = 0;    // as a fraction of the pitch
  };
  // Noise passed through a band that may slide from `fromHertz` to
  // `toHertz`; `swell` shapes the level as a rise then fall, peaking at
  // that fraction of the length (0 gives a plain decay from the start).
  struct Noise {
    float seconds = 0.1f;
    float fromHertz = 2000;
    float toHertz = 2000;
    float gain = 1;
    float decay = 20;
    float swell = 0;
  };

  void Add(float startSeconds, const Tone& tone);
  void Add(float startSeconds, const Noise& noise);

  // Scales everything so the loudest sample sits at `peak`, and ramps
  // the last few milliseconds down so the end never clicks.
  std::vector<float> Finish(float peak);

  int SampleRate() const { return sampleRate_; }

 private:
  float NextNoise();
  float& At(int index);

  int sampleRate_;
  uint32_t noiseState_;
  std::vector<float> samples_;
};

}  // namespace cv::sounds
