/*
 * Checks that haptic calls are recorded in order with their time, and also passed to an output
 * when one is set. The output here writes each call down as text, so the record and the forwarded
 * calls can be compared separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/prefs/pref_backend.h"  // completes the engine's default configuration
#include "engine/haptics/haptic_record.h"
#include "engine/haptics/haptic_routing.h"
#include "engine/haptics/haptics.h"

namespace eng {
namespace {

class ScriptedHaptics : public HapticOutput {
 public:
  std::vector<std::string> calls;
  // Keeps only the amplitude, which std::to_string prints with six decimals.
  void Play(float amplitude, float, float) override { calls.push_back("play " + std::to_string(amplitude)); }
  void PlayPreset(const std::string& name) override { calls.push_back("preset " + name); }
};

std::vector<std::string> Kinds(const HapticRecord& record) {
  std::vector<std::string> kinds;
  for (const HapticEntry& e : record.entries) kinds.push_back(e.kind);
  return kinds;
}

TEST(Haptics, CallsAreRecordedInOrderAndForwarded) {
  Engine engine;
  auto output = std::make_shared<ScriptedHaptics>();
  HapticRouting::Current().output = output;

  Haptics::Play(0.2f, 0.8f, 0.05f);
  // The first frame does not advance time, so it takes two to put the preset at 1/60 s.
  engine.Frame(1.0 / 60);
  engine.Frame(1.0 / 60);
  Haptics::PlayPreset("success");
  Haptics::Play(0.9f, 0.1f, 0.2f);

  const HapticRecord& record = HapticRecord::Current();
  EXPECT_EQ(Kinds(record), (std::vector<std::string>{"light", "preset:success", "heavy"}));
  EXPECT_FLOAT_EQ(record.entries[2].duration, 0.2f);
  EXPECT_DOUBLE_EQ(record.entries[1].time, 1.0 / 60);
  EXPECT_EQ(output->calls, (std::vector<std::string>{"play 0.200000", "preset success", "play 0.900000"}));
}

TEST(Haptics, AreOnlyRecordedWithoutAnOutput) {
  Engine engine;
  // No output has been set on this engine, so the call has to work with the record alone.
  Haptics::PlayPreset("light");
  EXPECT_EQ(HapticRecord::Current().entries.size(), 1u);
}

}  // namespace
}  // namespace eng
