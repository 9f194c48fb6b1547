#pragma once
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "platform/openal/voice_mix.h"

// The engine's sounds made audible through OpenAL.
//
// To attach it, a platform keeps one output for the whole program and, at
// every launch, hands it to the new engine's audio routing, then calls
// Update once per frame after the engine's frame:
//
//   auto audio = std::make_shared<eng::OpenAlAudioOutput>();
//   engine.GetProcess().Get<eng::AudioRouting>().output = audio;
//   ...
//   engine.Frame(dt);
//   audio->Update(engine.GetProcess().Get<eng::AudioRouting>().listenerVolume);
//
// Link the platform_openal library. On the web, keep it suspended
// (SetSuspended(true)) until the page's audio has been allowed to start.

namespace eng {

class AlBufferCache;

class OpenAlAudioOutput final : public AudioOutput {
 public:
  // More voices than this and the quietest is given up for the newcomer.
  static constexpr int kMaxVoices = 16;
  // The mix is scaled down whenever the voices' summed peaks would pass this.
  static constexpr float kHeadroom = 0.9f;

  // Opens the named device (the system's default when null). Without a
  // device the output stays silent, says so once, and every call is
  // harmless.
  explicit OpenAlAudioOutput(const char* deviceName = nullptr);
  ~OpenAlAudioOutput() override;
  OpenAlAudioOutput(const OpenAlAudioOutput&) = delete;
  OpenAlAudioOutput& operator=(const OpenAlAudioOutput&) = delete;

  void Play(const AudioClip& clip, float volume, float pitch, bool loop, uint64_t voiceId) override;
  void Stop(uint64_t voiceId) override;
  void SetVolume(uint64_t voiceId, float volume) override;

  // Once a frame: frees the voices that have ended, re-balances the mix as
  // sounds fade and applies the listener's volume to everything.
  void Update(float listenerVolume);
  // While suspended, new sounds are dropped instead of being queued to burst
  // out together later (a page may not start its audio before a gesture).
  void SetSuspended(bool suspended) { suspended_ = suspended; }

  bool HasDevice() const { return context_ != nullptr; }
  bool IsPlaying(uint64_t voiceId) const;
  int PlayingVoices() const;
  // The gain every voice is scaled by to keep the mix from clipping.
  float MixGain() const { return mixGain_; }
  size_t CachedClips() const;

 private:
  struct Voice {
    uint64_t id = 0;  // 0: the source is free
    unsigned source = 0;
    float volume = 1;
    bool loop = false;
    std::shared_ptr<const PeakEnvelope> peaks;

    // How loud the busy voice can still get, from where it has played to.
    VoiceLevel Level() const;
  };

  bool Open(const char* deviceName);
  void Close();
  Voice* Find(uint64_t voiceId);
  Voice& FreeOrQuietestVoice();
  void Release(Voice& voice);
  void ReleaseEnded();
  void Rebalance();

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::unique_ptr<AlBufferCache> buffers_;
  std::vector<Voice> voices_;
  float mixGain_ = 1;
  bool suspended_ = false;
};

}  // namespace eng
