/*
 * Splits a 64-bit value into two 32-bit preferences and joins them again, passing through unsigned
 * types so that negative values keep their exact bits. Set writes both halves, and Get accepts
 * only a complete pair.
 */
#include "game/core/int64_pref.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace cv {
namespace {

std::string LowKey(const std::string& key) { return key + "_lowBits"; }
std::string HighKey(const std::string& key) { return key + "_highBits"; }

}  // namespace

int64_t Int64Pref::Get(const std::string& key, int64_t def) {
  const eng::Prefs& prefs = eng::Engine::Current().GetPrefs();
  const bool hasLow = prefs.HasKey(LowKey(key));
  const bool hasHigh = prefs.HasKey(HighKey(key));
  if (!hasLow && !hasHigh) return def;
  // One half alone would join with a made-up other half into a wrong time.
  if (!hasLow || !hasHigh) {
    eng::Log::Error("Preference " + key + " has only one of its two halves stored; using the default");
    return def;
  }
  // Must be unsigned: a stored -1 would otherwise widen to all ones and overwrite the high half in
  // the join.
  const auto low = static_cast<uint32_t>(prefs.GetInt(LowKey(key)));
  const auto high = static_cast<uint32_t>(prefs.GetInt(HighKey(key)));
  // High 1 and low 5 give 4294967301.
  return static_cast<int64_t>((uint64_t{high} << 32) | low);
}

void Int64Pref::Set(const std::string& key, int64_t value) {
  // For example, -2 is stored as low -2 and high -1.
  const auto bits = static_cast<uint64_t>(value);
  eng::Prefs& prefs = eng::Engine::Current().GetPrefs();
  prefs.SetInt(LowKey(key), static_cast<int32_t>(static_cast<uint32_t>(bits)));
  prefs.SetInt(HighKey(key), static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
}

}  // namespace cv
