/*
 * Plays one sound effect from the moment it is taken until it frees itself. Play sets up the
 * source, and OnLoaded starts the sound, either at once for a clip that is already loaded or when
 * the request answers. Update then counts the time, moves the source along with its target and
 * resets the handler once a sound that does not loop is over.
 */
#include "presentation/audio/audio_clip_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace Tarnic::Audio {
namespace {

constexpr float kDurationUntilLoaded = 9999;
constexpr float kTailSeconds = 0.1f;

}  // namespace

void AudioClipHandler::Play(const AudioClipData& entry, float volumeModifier) {
  Data = &entry;
  IsAlive = true;
  _duration = kDurationUntilLoaded;
  _toFollow = nullptr;
  Object().SetName(entry.ClipId);

  AudioSource& source = Source();
  source.volume = entry.Volume * volumeModifier;
  source.pitch = entry.Pitch;
  source.loop = entry.Loop;
  source.spatialBlend = 0;

  // Needed even when the new clip is ready, or a late answer for the previous play could replace
  // it.
  _request.Drop();
  if (AudioClipPtr loaded = entry.ReferencedClip.Asset()) return OnLoaded(std::move(loaded));
  _request.Start(entry, &Object(), std::bind_front(&AudioClipHandler::OnLoaded, this));
}

void AudioClipHandler::Play(const AudioClipData& entry, Vec3 position) {
  Play(entry, 1.0f);
  // Must follow the basic Play, which sets the blend back to 0.
  Source().spatialBlend = 1;
  Object().SetPosition(position);
}

void AudioClipHandler::Play(const AudioClipData& entry, SceneObject& parent) {
  Play(entry, parent.Position());
  // Set last, because the basic Play clears it.
  _toFollow = parent;
}

void AudioClipHandler::UpdateVolume(float volume) {
  if (Data) Source().volume = Data->Volume * volume;
}

void AudioClipHandler::ResetHandler() {
  Data = nullptr;
  IsAlive = false;
  _elapsed = 0;
  _duration = 0;
  _toFollow = nullptr;
  Source().SetClip(nullptr);
  Object().SetActive(false);
  Object().SetLocalPosition(Vec3(0));
  _request.Drop();
}

void AudioClipHandler::Update() {
  if (!IsAlive) return;
  _elapsed += Time::Delta();
  if (_elapsed >= _duration && !Data->Loop) {
    ResetHandler();
  } else if (_toFollow) {
    Object().SetPosition(_toFollow->Position());
  }
}

void AudioClipHandler::OnLoaded(AudioClipPtr clip) {
  if (!clip) {
    IsAlive = false;
    return;
  }
  Object().SetActive(true);
  _elapsed = 0;
  // A lowered pitch plays the clip for longer, and it must not be cut off half-way.
  const float pitch = Source().pitch;
  // A 2 s clip at pitch 0.5 gets 2 / 0.5 + 0.1 = 4.1 s; at pitch 2 the divisor stays 1, which
  // gives 2.1 s.
  _duration = (pitch > 0 ? clip->Length() / std::min(pitch, 1.0f) : clip->Length()) + kTailSeconds;
  Source().SetClip(std::move(clip));
  Source().Play();
}

}  // namespace Tarnic::Audio
