#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "platform/openal/voice_mix.h"

namespace eng {

// The engine's float samples as OpenAL's 16-bit ones, clamped to full scale.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

// One OpenAL buffer per distinct clip. Clips are matched by their content,
// not their address, so a scene that makes its clips anew on every build
// still uploads each sound once. Needs a current OpenAL context throughout.
class AlBufferCache {
 public:
  struct Entry {
    unsigned buffer = 0;
    std::shared_ptr<const PeakEnvelope> peaks;
  };

  AlBufferCache() = default;
  ~AlBufferCache();
  AlBufferCache(const AlBufferCache&) = delete;
  AlBufferCache& operator=(const AlBufferCache&) = delete;

  // The clip's buffer, uploaded on first use; nullptr (logged once per
  // clip) when the clip is empty or OpenAL refuses it.
  const Entry* Get(const AudioClip& clip);
  size_t Size() const { return entries_.size(); }

 private:
  static uint64_t Fingerprint(const AudioClip& clip);
  void WarnOnce(const std::string& clipName, const std::string& problem);

  std::unordered_map<uint64_t, Entry> entries_;
  std::unordered_map<std::string, bool> warned_;
};

}  // namespace eng
