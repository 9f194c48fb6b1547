#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A mono sound, usually synthesised by the game.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // -1..1

  // Seconds at normal pitch (0 when the sample rate is not positive).
  double Duration() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
