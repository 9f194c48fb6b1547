/*
 * Plays clips on a fixed set of OpenAL sources made when the device opens, and scales them
 * together so that their summed peaks stay under the headroom. Play gets the clip's buffer from
 * the cache, takes a free source or the quietest busy one, and sets its gain before starting it. A
 * voice's id marks its source as busy until Release sets it back to 0. Update must run regularly,
 * because ended voices are found by polling and the gains follow how far each sound has faded.
 */
#include "platform/openal/openal_audio_output.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "platform/openal/al_buffer_cache.h"

namespace eng {
namespace {
// OpenAL wants a positive pitch; these bounds also keep a wild value from
// turning a click into a drone or a squeak.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4.0f;
}  // namespace

OpenAlAudioOutput::OpenAlAudioOutput(const char* deviceName) {
  if (!Open(deviceName)) {
    Close();
    Log::Warning(std::string("No audio device") + (deviceName ? " '" + std::string(deviceName) + "'" : "") +
                 " could be opened: the game plays without sound.");
  }
}

OpenAlAudioOutput::~OpenAlAudioOutput() { Close(); }

void OpenAlAudioOutput::Close() {
  if (context_) {
    // Teardown runs from the inside out: OpenAL refuses to delete a buffer that a source still
    // holds, and deleting sources or buffers needs the context to be current. A failed Open also
    // ends here, so the context and the device are checked separately.
    for (Voice& v : voices_) {
      alSourceStop(v.source);
      alDeleteSources(1, &v.source);
    }
    buffers_.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  voices_.clear();
  context_ = nullptr;
  device_ = nullptr;
}

bool OpenAlAudioOutput::Open(const char* deviceName) {
  device_ = alcOpenDevice(deviceName);
  if (!device_) return false;
  context_ = alcCreateContext(device_, nullptr);
  if (!context_) return false;
  if (!alcMakeContextCurrent(context_)) return false;
  buffers_ = std::make_unique<AlBufferCache>();
  // Clears any older error, so that the check in the loop sees only what alGenSources reports.
  alGetError();
  for (int i = 0; i < kMaxVoices; ++i) {
    Voice voice;
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) break;  // fewer voices, still sound
    voices_.push_back(voice);
  }
  return !voices_.empty();
}

void OpenAlAudioOutput::Play(const AudioClip& clip, float volume, float pitch, bool loop, uint64_t voiceId) {
  if (!HasDevice() || suspended_) return;
  const AlBufferCache::Entry* entry = buffers_->Get(clip);
  if (!entry) return;
  // Ended voices are freed first, so that a sound still playing is not cut off while a finished
  // one holds a source.
  ReleaseEnded();
  // An id belongs to one voice at a time: playing it again cuts the earlier sound and starts
  // afresh.
  if (Voice* playing = Find(voiceId)) Release(*playing);
  Voice& voice = FreeOrQuietestVoice();
  voice.id = voiceId;
  voice.volume = std::max(0.0f, volume);
  voice.loop = loop;
  voice.peaks = entry->peaks;
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(entry->buffer));
  // The sign is dropped, so a pitch of -2 plays forwards at 2; 0 is raised to 0.05 and 10 is
  // lowered to 4.
  alSourcef(voice.source, AL_PITCH, std::clamp(std::abs(pitch), kLowestPitch, kHighestPitch));
  alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  // Gains are set before the start so the new voice never sounds unscaled.
  Rebalance();
  alSourcePlay(voice.source);
}

void OpenAlAudioOutput::Stop(uint64_t voiceId) {
  if (Voice* voice = Find(voiceId)) Release(*voice);
}

void OpenAlAudioOutput::SetVolume(uint64_t voiceId, float volume) {
  Voice* voice = Find(voiceId);
  if (!voice) return;
  voice->volume = std::max(0.0f, volume);
  Rebalance();
}

void OpenAlAudioOutput::Update(float listenerVolume) {
  if (!HasDevice()) return;
  // This gain multiplies the sources' own gains and is at most 1, so it cannot push the balanced
  // mix back over the headroom.
  alListenerf(AL_GAIN, std::clamp(listenerVolume, 0.0f, 1.0f));
  ReleaseEnded();
  Rebalance();
}

bool OpenAlAudioOutput::IsPlaying(uint64_t voiceId) const {
  // This reads the id and not the source's state, so a sound that has run out still counts until
  // Play or Update releases it.
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voiceId; });
}

int OpenAlAudioOutput::PlayingVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

size_t OpenAlAudioOutput::CachedClips() const { return buffers_ ? buffers_->Size() : 0; }

OpenAlAudioOutput::Voice* OpenAlAudioOutput::Find(uint64_t voiceId) {
  if (voiceId == 0) return nullptr;
  auto found = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voiceId; });
  return found == voices_.end() ? nullptr : &*found;
}

VoiceLevel OpenAlAudioOutput::Voice::Level() const {
  ALint offset = 0;
  // A source that has not started reports offset 0, so a new voice enters the mix with its clip's
  // full peak.
  alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
  return {volume, peaks->RemainingPeak(offset, loop)};
}

OpenAlAudioOutput::Voice& OpenAlAudioOutput::FreeOrQuietestVoice() {
  for (Voice& v : voices_)
    if (v.id == 0) return v;
  // No voice is free at this point, so the levels line up with voices_ and the index found in one
  // is valid in the other.
  std::vector<VoiceLevel> levels;
  for (const Voice& v : voices_) levels.push_back(v.Level());
  Voice& quietest = voices_[QuietestVoice(levels)];
  Release(quietest);
  return quietest;
}

void OpenAlAudioOutput::Release(Voice& voice) {
  alSourceStop(voice.source);
  // The source must be stopped before its buffer can be changed. Detaching it here lets Play
  // attach another and lets the cache delete this one.
  alSourcei(voice.source, AL_BUFFER, 0);
  voice.id = 0;
  voice.peaks.reset();
}

void OpenAlAudioOutput::ReleaseEnded() {
  for (Voice& v : voices_) {
    if (v.id == 0) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // A voice set up but not yet started reads as initial; only a stop ends it.
    if (state == AL_STOPPED) Release(v);
  }
}

void OpenAlAudioOutput::Rebalance() {
  std::vector<VoiceLevel> levels;
  for (const Voice& v : voices_)
    if (v.id != 0) levels.push_back(v.Level());
  // Free voices are left out, as they have no envelope to read. With volumes of 1 and remaining
  // peaks of 0.8, 0.6 and 0.4 the sum is 1.8, so each gain is multiplied by 0.9 / 1.8 = 0.5.
  mixGain_ = MixScale(levels, kHeadroom);
  for (const Voice& v : voices_)
    if (v.id != 0) alSourcef(v.source, AL_GAIN, v.volume * mixGain_);
}

}  // namespace eng
