/*
 * Turns the enabling and disabling of a scene object into calls on the audio service, which
 * OnCreate looks up. The shared Play checks the service and the clip id before it calls DoPlay, so
 * the music and sound effect variants can rely on both. The music variant also checks in Update
 * whether other music has taken over.
 */
#include "presentation/audio/audio_player_behaviours.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/services/services_manager.h"

namespace Tarnic::Audio {

void AAudioPlayerBehaviour::Play() {
  if (!_audioService) return;
  if (!clipId.IsValid()) return Log::Warning("Tried to play a sound clip not set");
  DoPlay();
}

void AAudioPlayerBehaviour::OnCreate() { _audioService = GetService<AudioService>(); }

void AAudioPlayerBehaviour::OnEnable() {
  if (playOnEnable) Play();
}

void AAudioPlayerBehaviour::OnDisable() {
  if (stopOnDisable) Stop();
}

void AudioMusicPlayerBehaviour::Stop() {
  if (IsCurrentMusic()) _audioService->StopMusic(fadeOutSeconds);
  // Cleared even when other music is current, so that Update no longer deactivates the object.
  _playing = false;
}

void AudioMusicPlayerBehaviour::DoPlay() {
  _playing = true;
  if (_audioService->Music()->PlayingClipId().empty()) {
    _delay = fadeInSeconds;
    _audioService->PlayMusic(clipId, fadeInSeconds);
  } else {
    _delay = changeMusicCrossfadeSeconds;
    _audioService->CrossFadeMusic(clipId, changeMusicCrossfadeSeconds);
  }
}

void AudioMusicPlayerBehaviour::Update() {
  _delay -= Time::Delta();
  // With a 4 s cross-fade the old music stays current for about the first 2 s, so judging before
  // the delay is over would deactivate the object too early.
  if (_delay > 0 || !_playing || IsCurrentMusic()) return;
  Object().SetActive(false);
  _playing = false;
}

bool AudioMusicPlayerBehaviour::IsCurrentMusic() const {
  return _audioService && clipId == _audioService->Music()->PlayingClipId();
}

void AudioSfxPlayerBehaviour::Stop() {
  // Forgets the play first, so that a second Stop does not pass on an old id.
  const int play = std::exchange(_playingClip, SfxPlayer::kNoPlay);
  if (_audioService) _audioService->StopPlayingSfx(play);
}

void AudioSfxPlayerBehaviour::UpdatePlayingClipVolume(float volume) {
  _localVolume = Clamp01(volume);
  if (_audioService) _audioService->UpdatePlayingClipVolume(_playingClip, volume);
}

void AudioSfxPlayerBehaviour::DoPlay() {
  // Following wins when both flags are set.
  if (PlayFollowingThis) {
    _playingClip = _audioService->PlaySfx(clipId, Object());
  } else if (PlayAtThisPosition) {
    _playingClip = _audioService->PlaySfx(clipId, Object().Position());
  } else {
    _playingClip = _audioService->PlaySfx(clipId);
  }
}

}  // namespace Tarnic::Audio
