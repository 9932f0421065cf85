/*
 * Plays one piece of music at a time on a source of its own. Play picks the entry and starts its
 * load, OnClipLoaded puts the clip on the source, and a single fade routine changes the volume
 * over the frames. The entry is set from the moment it is picked until DropEntry, so it also
 * covers the loading time, which the fades wait out.
 */
#include "presentation/audio/music_player.h"

#include <utility>

#include "engine/core/time.h"
#include "framework/logging/tarn_log.h"
#include "presentation/audio/volume_control.h"

namespace Tarnic::Audio {

MusicPlayer::MusicPlayer(AudioServiceSettings& settings, MixerGroup outputMixerGroup)
    : _settings(settings), _outputMixerGroup(std::move(outputMixerGroup)) {
  SceneObject& object = SceneObject::Create("MusicPlayer");
  object.KeepAcrossLoads();
  _source = object.Add<AudioSource>();
  _source->output = _outputMixerGroup;
}

void MusicPlayer::SetVolume(float volume) { _volume = kMusicVolume.Apply(_outputMixerGroup.Mixer(), volume); }

std::string_view MusicPlayer::PlayingClipId() const { return _playingClip ? _playingClip->ClipId : std::string_view(); }

void MusicPlayer::Play(const ClipId& clipId) {
  // Music that is already playing runs on, while a repeated request for music still loading starts
  // its load afresh.
  if (!_source || (IsPlaying() && clipId == PlayingClipId())) return;
  DropEntry();
  _playingClip = _settings.GetClipById(clipId);
  if (!_playingClip) return TarnLog::Error("Clip not found: " + clipId.Id);

  _fadeLevel = 1;
  _request.Start(*_playingClip, nullptr, std::bind_front(&MusicPlayer::OnClipLoaded, this));
}

void MusicPlayer::Play(const ClipId& clipId, float fadeInSeconds) {
  Play(clipId);
  _fade.Stop();
  _fade = FadeInRoutine(fadeInSeconds);
}

void MusicPlayer::Stop(float fadeOutTime) {
  _fade.Stop();
  _fade = FadeOutRoutine(fadeOutTime);
}

void MusicPlayer::CrossFade(const ClipId& clipId, float duration) {
  // With nothing to fade out, the new music gets the whole duration for its fade in.
  if (!IsPlaying() && !_request.IsLoading()) return Play(clipId, duration);
  _fade.Stop();
  _fade = CrossFadeRoutine(clipId, duration);
}

void MusicPlayer::UpdateSourceTimer(float time) {
  if (_source) _source->SetTime(time);
}

void MusicPlayer::Dispose() {
  _fade.Stop();
  DropEntry();
  if (const Ref<AudioSource> source = std::exchange(_source, nullptr)) source->Object().Destroy();
}

Routine MusicPlayer::FadeInRoutine(float duration) {
  SetFadeLevel(duration > 0 ? 0 : 1);  // now, or the clip's first frame would be heard at full volume
  while (_playingClip && !IsPlaying()) co_await NextFrame();
  for (float remaining = duration; remaining > 0 && _playingClip; remaining -= Time::Delta()) {
    // For a 2 s fade with 1.5 s remaining, the level is 1 - 1.5 / 2 = 0.25.
    SetFadeLevel(1 - remaining / duration);
    co_await NextFrame();
  }
  SetFadeLevel(1);
}

Routine MusicPlayer::FadeOutRoutine(float duration) {
  while (_playingClip && !IsPlaying()) co_await NextFrame();
  for (float remaining = duration; remaining > 0 && _playingClip; remaining -= Time::Delta()) {
    SetFadeLevel(remaining / duration);
    co_await NextFrame();
  }
  DropEntry();
}

// Takes the id by value, since the caller's may be gone when the routine resumes.
Routine MusicPlayer::CrossFadeRoutine(ClipId fadeTo, float duration) {
  while (_request.IsLoading()) co_await NextFrame();
  // The fades follow each other on the one source: 4 s means 2 s out, then 2 s in once the new
  // clip plays.
  if (IsPlaying()) co_await FadeOutRoutine(duration / 2);
  Play(fadeTo);
  co_await FadeInRoutine(duration / 2);
}

void MusicPlayer::OnClipLoaded(AudioClipPtr clip) {
  if (!clip || !_source) return;
  _source->SetClip(std::move(clip));
  _source->loop = _playingClip->Loop;
  _source->pitch = _playingClip->Pitch;
  // The level may have been set while the clip was loading: a waiting fade in has put it at 0, so
  // the music starts silent.
  SetFadeLevel(_fadeLevel);
  _source->Play();
}

void MusicPlayer::SetFadeLevel(float level) {
  _fadeLevel = level;
  if (_source && _playingClip) _source->volume = _playingClip->Volume * level;
}

void MusicPlayer::DropEntry() {
  if (!_playingClip) return;
  if (_source) _source->SetClip(nullptr);
  std::exchange(_playingClip, nullptr)->ReferencedClip.ReleaseAsset();
  _request.Drop();
}

}  // namespace Tarnic::Audio
