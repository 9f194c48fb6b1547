#include "game/scene/game_sounds.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/services/audio_manager.h"

namespace cv::scene {
namespace {

constexpr int kSampleRate = 22050;
constexpr float kTwoPi = 6.28318530718f;

// One note: a base pitch with its partials, sliding to `glideTo` times
// the pitch over its length.
struct Note {
  float hertz;
  float seconds;
  float decayPerSecond;
  float glideTo = 1;
  std::vector<float> partials = {1.0f, 0.35f, 0.15f};
};

void AppendNote(std::vector<float>& samples, const Note& note) {
  const int count = static_cast<int>(note.seconds * kSampleRate);
  const int attack = kSampleRate / 200;  // 5 ms against clicks
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float pitch = note.hertz * (1 + (note.glideTo - 1) * t / note.seconds);
    phase += kTwoPi * pitch / kSampleRate;
    float value = 0;
    for (size_t k = 0; k < note.partials.size(); ++k) value += note.partials[k] * std::sin(phase * (k + 1));
    const float envelope = std::min(1.0f, static_cast<float>(i) / attack) * std::exp(-note.decayPerSecond * t);
    samples.push_back(0.4f * value * envelope);
  }
}

eng::AudioClipPtr Clip(const std::string& name, const std::vector<Note>& notes) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->name = name;
  clip->sampleRate = kSampleRate;
  for (const Note& note : notes) AppendNote(clip->samples, note);
  return clip;
}

eng::AudioSource* Source(AudioManager* audio, const std::string& field, eng::AudioClipPtr clip = nullptr) {
  auto* source = eng::NewGameObject("AudioManager." + field, audio->transform())->AddComponent<eng::AudioSource>();
  source->clip = std::move(clip);
  return source;
}

}  // namespace

void FillGameSounds(AudioManager* audio) {
  audio->completed = Source(audio, "completed",
                            Clip("completed", {{523, 0.14f, 6}, {659, 0.14f, 6}, {784, 0.14f, 6}, {1047, 0.5f, 4}}));
  audio->boltHit = Source(audio, "boltHit", Clip("boltHit", {{330, 0.25f, 14, 1.5f}}));
  audio->comboSource = Source(audio, "comboSource", Clip("combo", {{880, 0.09f, 10}, {1175, 0.3f, 8}}));
  audio->bottomMenuSource = Source(audio, "bottomMenuSource", Clip("bottomMenuTap", {{660, 0.06f, 40}}));
  audio->nutClickSource = Source(audio, "nutClickSource");
  audio->clipSource = Source(audio, "clipSource");
  audio->nutClick = Clip("nutClick", {{1400, 0.05f, 60, 0.8f, {1.0f, 0.5f}}});
  audio->collectCoin = Clip("collectCoin", {{988, 0.07f, 12}, {1319, 0.25f, 9}});
  audio->popUpOpen = Clip("popUpOpen", {{440, 0.18f, 12, 1.6f}});
  audio->increaseText = Clip("increaseText", {{740, 0.05f, 30}});
  audio->flipClip = Clip("flip", {{520, 0.2f, 14, 0.6f}});
  audio->shuffle = Clip("shuffle", {{300, 0.08f, 20}, {450, 0.08f, 20}, {600, 0.12f, 16}});
  audio->failure = Clip("failure", {{392, 0.2f, 5}, {330, 0.2f, 5}, {262, 0.5f, 4}});
  audio->wheelGun = Clip("wheelGun", {{180, 0.4f, 6, 2.5f, {1.0f, 0.6f, 0.4f, 0.2f}}});
  audio->openGift = Clip("openGift", {{784, 0.1f, 8}, {988, 0.1f, 8}, {1568, 0.4f, 5}});
  // Nut clicks wait this long after the scene starts, while the board fills.
  audio->min = 0.5f;
}

}  // namespace cv::scene
