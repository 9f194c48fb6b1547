/*
 * Both calls append to the record before they look for an output, so a run without one still logs
 * each request.
 */
#include "engine/haptics/haptics.h"

#include "engine/core/time.h"
#include "engine/haptics/haptic_record.h"
#include "engine/haptics/haptic_routing.h"

namespace eng {

void Haptics::Play(float amplitude, float frequency, float durationSeconds) {
  HapticRecord& record = HapticRecord::Current();
  // The kind is for the record alone; the output receives the raw amplitude. 0.5 counts as heavy,
  // 0.49 as light.
  const char* kind = amplitude >= kHeavyAmplitude ? "heavy" : "light";
  record.entries.push_back({kind, amplitude, frequency, durationSeconds, Time::UnscaledSeconds()});
  if (HapticOutput* output = HapticRouting::Current().output.get()) output->Play(amplitude, frequency, durationSeconds);
}

void Haptics::PlayPreset(const std::string& name) {
  HapticRecord& record = HapticRecord::Current();
  // The prefix keeps a preset named "light" distinct from a light direct call.
  record.entries.push_back({"preset:" + name, 0, 0, 0, Time::UnscaledSeconds()});
  if (HapticOutput* output = HapticRouting::Current().output.get()) output->PlayPreset(name);
}

}  // namespace eng
