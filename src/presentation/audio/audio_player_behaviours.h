#pragma once

#include "presentation/audio/audio_service.h"

namespace Tarnic::Audio {

/// Lets a scene play a clip without code. It is silent unless the audio service had started when it was created.
class AAudioPlayerBehaviour : public Component {
 public:
  void Play();
  virtual void Stop() = 0;

  ClipId clipId;
  bool playOnEnable = true;
  bool stopOnDisable = false;

 protected:
  virtual void DoPlay() = 0;

  Ref<AudioService> _audioService;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Starts a scene's music, and deactivates its object once another music has replaced it.
class AudioMusicPlayerBehaviour final : public AAudioPlayerBehaviour {
 public:
  /// Leaves another music playing.
  void Stop() override;
  [[nodiscard]] bool Playing() const { return _playing; }

  float changeMusicCrossfadeSeconds = 0;
  float fadeOutSeconds = 0;
  float fadeInSeconds = 0;

 private:
  void DoPlay() override;
  void Update() override;
  [[nodiscard]] bool IsCurrentMusic() const;

  bool _playing = false;
  /// Until its own fade is over, the music before it may still be the current one.
  float _delay = 0;
};

/// Plays a sound effect, from nowhere in particular unless it is told to.
class AudioSfxPlayerBehaviour final : public AAudioPlayerBehaviour {
 public:
  void Stop() override;
  [[nodiscard]] float Volume() const { return _localVolume; }
  void SetVolume(float volume) { UpdatePlayingClipVolume(volume); }
  /// Of the play under way only: the next starts at the entry's volume.
  void UpdatePlayingClipVolume(float volume);

  bool PlayAtThisPosition = false;
  bool PlayFollowingThis = false;

 private:
  void DoPlay() override;

  int _playingClip = SfxPlayer::kNoPlay;
  float _localVolume = 1;
};

}  // namespace Tarnic::Audio
