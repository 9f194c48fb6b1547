#pragma once
#include <string>

namespace eng {

// Vibration requests from game code: each is written to the HapticRecord and
// forwarded to its output when one is installed.
class Haptics {
 public:
  // Direct calls at or above this amplitude are recorded as "heavy".
  static constexpr float kHeavyAmplitude = 0.5f;

  static void Play(float amplitude, float frequency, float durationSeconds);
  static void PlayPreset(const std::string& name);
};

}  // namespace eng
