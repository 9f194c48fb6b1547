/*
 * Turns a clip's float samples into an OpenAL buffer once and returns the same entry when a clip
 * with equal name, rate and samples comes again. Get hashes the clip and looks the hash up; on a
 * miss it converts, uploads and stores the buffer beside its peak envelope. A refused upload is
 * not stored, so the next request tries again, while the warning is logged once per clip name. The
 * destructor deletes the buffers, so the context they were made in must still be current then.
 */
#include "platform/openal/al_buffer_cache.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng {
namespace {

// FNV-1a, 64 bits.
uint64_t Mix(uint64_t hash, const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  return hash;
}

}  // namespace

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    // A NaN would pass through clamp unchanged and has no defined integer value, so it becomes
    // silence, as do infinities.
    const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives
    // 16383.5, rounded to 16384.
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
  });
  return pcm;
}

AlBufferCache::~AlBufferCache() {
  for (auto& [key, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

uint64_t AlBufferCache::Fingerprint(const AudioClip& clip) {
  uint64_t hash = 14695981039346656037ull;
  hash = Mix(hash, clip.name.data(), clip.name.size());
  hash = Mix(hash, &clip.sampleRate, sizeof clip.sampleRate);
  return Mix(hash, clip.samples.data(), clip.samples.size() * sizeof(float));
}

const AlBufferCache::Entry* AlBufferCache::Get(const AudioClip& clip) {
  if (clip.samples.empty() || clip.sampleRate <= 0) {
    WarnOnce(clip.name, "has no samples to play");
    return nullptr;
  }
  const uint64_t key = Fingerprint(clip);
  if (auto found = entries_.find(key); found != entries_.end()) return &found->second;

  alGetError();  // start from a clear error state
  Entry entry;
  alGenBuffers(1, &entry.buffer);
  const std::vector<int16_t> pcm = ToPcm16(clip.samples);
  alBufferData(entry.buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
               clip.sampleRate);
  if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
    alDeleteBuffers(1, &entry.buffer);
    WarnOnce(clip.name, "was refused by OpenAL (error " + std::to_string(error) + ")");
    return nullptr;
  }
  entry.peaks = std::make_shared<PeakEnvelope>(clip.samples);
  // An unordered_map leaves its elements in place when it rehashes, so entry pointers returned
  // earlier stay valid as clips are added.
  return &entries_.emplace(key, std::move(entry)).first->second;
}

void AlBufferCache::WarnOnce(const std::string& clipName, const std::string& problem) {
  if (warned_[clipName]) return;
  warned_[clipName] = true;
  Log::Warning("Sound '" + clipName + "' " + problem + "; it stays silent.");
}

}  // namespace eng
