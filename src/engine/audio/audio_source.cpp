/*
 * Keeps a source's position by its own count of seconds, so that playing goes on whether or not it
 * holds a device voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"

namespace Engine {

void AudioSource::SetClip(AudioClipPtr clip) {
  if (_isPlaying) Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;
  if (_isPlaying) Stop();
  _isPlaying = true;
  _isCued = true;
  GetAudio()._playing.Add(*this);
}

void AudioSource::Stop() {
  _time = 0;
  if (!std::exchange(_isPlaying, false)) return;
  Silence();
  GetAudio()._playing.Remove(*this);
}

void AudioSource::SetTime(float seconds) {
  _time = std::clamp(seconds, 0.0f, _clip ? _clip->Length() : 0.0f);
  Silence();
  _isCued = true;
}

void AudioSource::Advance(double seconds) {
  const double length = _clip->Length();
  _time += seconds * std::max(pitch, 0.0f);
  if (_time < length) return;
  // A long step may pass the end more than once: 2.5 seconds into a one-second clip becomes 0.5.
  // An empty clip ends instead, as it has no length to wrap by.
  if (loop && length > 0) {
    _time = std::fmod(_time, length);
    return;
  }
  // Taking the voice away first leaves `Stop` none to cut off.
  if (_voice) GetAudio()._device->LetRingOut(*std::exchange(_voice, std::nullopt));
  Stop();
}

void AudioSource::Silence() {
  if (_voice) GetAudio()._device->Stop(*std::exchange(_voice, std::nullopt));
}

}  // namespace Engine
