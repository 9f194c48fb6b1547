#pragma once
#include <string>

namespace eng {

// Where vibrations are felt; a front end implements this (the web build
// vibrates the browser). Amplitude and frequency run from 0 to 1.
class HapticOutput {
 public:
  virtual ~HapticOutput() = default;
  virtual void Play(float amplitude, float frequency, float durationSeconds) = 0;
  virtual void PlayPreset(const std::string& name) = 0;
};

}  // namespace eng
