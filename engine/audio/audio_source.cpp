/*
 * Turns play requests into numbered voices and keeps the output informed about them. Play and
 * PlayOneShot both pass CanPlay and then StartVoice, which writes the request to the record before
 * sending it to the output; the returned Voice is kept in main_ or oneShots_. Whether a voice
 * still sounds is worked out from its end time, not asked of the output, and Update passes on
 * later volume and mute changes.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_play_record.h"
#include "engine/audio/audio_routing.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {
namespace {
// Below this a pitch is treated as this, so a clip always ends.
constexpr float kSlowestPitch = 0.01f;
}  // namespace

void AudioSource::Play() {
  if (!CanPlay(clip)) return;
  // Voice ids start at 1, so 0 means there is no main voice to stop. A refused request has already
  // returned, which leaves the old voice playing.
  if (main_.id != 0) AudioRouting::Current().Output().Stop(main_.id);
  main_ = StartVoice(*clip, 1, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!CanPlay(oneShot)) return;
  oneShots_.push_back(StartVoice(*oneShot, volumeScale, false));
}

void AudioSource::Stop() {
  AudioOutput& output = AudioRouting::Current().Output();
  if (main_.id != 0) output.Stop(main_.id);
  for (const Voice& v : oneShots_) output.Stop(v.id);
  main_ = {};
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  const double now = Time::UnscaledSeconds();
  return Sounding(main_, now) ||
         std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return Sounding(v, now); });
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Keeps the output in step with mute and volume changes made while playing.
void AudioSource::Update() {
  const double now = Time::UnscaledSeconds();
  // Finished one-shots go first, so the list does not grow with each shot and the loop below
  // touches only voices that still sound.
  std::erase_if(oneShots_, [&](const Voice& v) { return !Sounding(v, now); });
  if (Sounding(main_, now)) SyncVolume(main_);
  for (Voice& v : oneShots_) SyncVolume(v);
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay(const AudioClipPtr& requested) const {
  const std::string& owner = gameObject()->name;
  if (!requested) {
    Log::Warning("AudioSource on '" + owner + "' has no clip to play.");
    return false;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + owner + "' is disabled and cannot play '" + requested->name + "'.");
    return false;
  }
  return true;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& played, float volumeScale, bool looping) {
  AudioRouting& routing = AudioRouting::Current();
  const double now = Time::UnscaledSeconds();
  Voice voice;
  voice.id = routing.NewVoiceId();
  // Pitch is read once, here: a 2 second clip ends after 1 second at pitch 2 or -2, and after 200
  // seconds at pitch 0 because of the floor. Changing the pitch later does not move the end.
  voice.endTime = now + played.Duration() / std::max(std::abs(pitch), kSlowestPitch);
  voice.loop = looping;
  voice.volumeScale = volumeScale;
  voice.sentVolume = AudibleVolume(voice);
  // The record takes the volume before muting plus the mute flag, whereas the output is sent 0 for
  // a muted voice.
  AudioPlayRecord::Current().entries.push_back({played.name, gameObject()->name, volume * volumeScale, mute, now});
  routing.Output().Play(played, voice.sentVolume, pitch, looping, voice.id);
  return voice;
}

float AudioSource::AudibleVolume(const Voice& voice) const { return mute ? 0.0f : volume * voice.volumeScale; }

void AudioSource::SyncVolume(Voice& voice) {
  const float audible = AudibleVolume(voice);
  // Exact comparison is enough, since unchanged inputs give the same product; the output hears
  // only about changes.
  if (audible == voice.sentVolume) return;
  voice.sentVolume = audible;
  AudioRouting::Current().Output().SetVolume(voice.id, audible);
}

bool AudioSource::Sounding(const Voice& voice, double now) {
  return voice.id != 0 && (voice.loop || now < voice.endTime);
}

}  // namespace eng
