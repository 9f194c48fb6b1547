/*
 * Turns an integer array into one text preference and back. Set packs the values into bytes and
 * stores their text; Get hands the stored text to Decode, which checks the length and then the tag
 * before it reads any integer.
 */
#include "game/core/int_array_pref.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/core/base64.h"

namespace cv {
namespace {

// The first byte of a stored array names its element type.
constexpr uint8_t kIntArrayTag = 1;
constexpr const char* kElementTypeName = "Int32";

void AppendLittleEndian(std::vector<uint8_t>& bytes, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  // Shifts fix the byte order whatever the machine's own: 258 is written as 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

int32_t ReadLittleEndian(const uint8_t* bytes) {
  uint32_t bits = 0;
  // Starts at the most significant byte, so 2, 1, 0, 0 builds up as 0, 0, 1, 258.
  for (int k = 3; k >= 0; --k) bits = (bits << 8) | bytes[k];
  return static_cast<int32_t>(bits);
}

}  // namespace

std::string IntArrayPref::Encode(const std::vector<int32_t>& values) {
  std::vector<uint8_t> bytes{kIntArrayTag};
  bytes.reserve(1 + 4 * values.size());
  for (int32_t value : values) AppendLittleEndian(bytes, value);
  return Base64Encode(bytes);
}

std::vector<int32_t> IntArrayPref::Decode(std::string_view text, std::string_view key) {
  const auto bytes = Base64Decode(text);
  // Nine bytes are a tag and two integers; eight fail because 7 is not a multiple of 4. Emptiness
  // is tested first, as the unsigned size minus 1 would wrap.
  if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
    eng::Log::Error("Corrupt preference file for " + std::string(key));
    return {};
  }
  if ((*bytes)[0] != kIntArrayTag) {
    eng::Log::Error(std::string(key) + " is not a " + kElementTypeName + " array");
    return {};
  }
  std::vector<int32_t> values;
  values.reserve((bytes->size() - 1) / 4);
  for (size_t at = 1; at < bytes->size(); at += 4) values.push_back(ReadLittleEndian(bytes->data() + at));
  return values;
}

std::vector<int32_t> IntArrayPref::Get(const std::string& key) {
  const eng::Prefs& prefs = eng::Engine::Current().GetPrefs();
  // A key never stored is normal, so it returns before Decode can log it as corrupt.
  if (!prefs.HasKey(key)) return {};
  return Decode(prefs.GetString(key), key);
}

void IntArrayPref::Set(const std::string& key, const std::vector<int32_t>& values) {
  eng::Engine::Current().GetPrefs().SetString(key, Encode(values));
}

}  // namespace cv
