#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"
#include "presentation/audio/clip_request.h"

namespace Tarnic::Audio {

/// Plays one music at a time. Its fades are linear and run in game time; starting one ends the one before.
class MusicPlayer final : public Owner {
 public:
  MusicPlayer(AudioServiceSettings& settings, MixerGroup outputMixerGroup);

  [[nodiscard]] float Volume() const { return _volume; }
  void SetVolume(float volume);

  /// Of the current entry, which may still be loading; empty when there is none.
  [[nodiscard]] std::string_view PlayingClipId() const;
  [[nodiscard]] bool IsPlaying() const { return _source && _source->IsPlaying(); }

  /// Switches at once. The music that is already playing goes on.
  void Play(const ClipId& clipId);
  void Play(const ClipId& clipId, float fadeInSeconds);
  void Stop(float fadeOutTime);
  /// Fades the current music out in the first half of `duration`, and the new one in during the second.
  void CrossFade(const ClipId& clipId, float duration);
  /// Moves to that many seconds into the music.
  void UpdateSourceTimer(float time);

  /// Removes its objects; it does nothing from then on.
  void Dispose();

 private:
  Routine FadeInRoutine(float duration);
  Routine FadeOutRoutine(float duration);
  Routine CrossFadeRoutine(ClipId fadeTo, float duration);

  void OnClipLoaded(AudioClipPtr clip);
  void SetFadeLevel(float level);
  void DropEntry();

  float _volume = 1;
  AudioClipData* _playingClip = nullptr;
  Ref<AudioSource> _source;
  AudioServiceSettings& _settings;
  MixerGroup _outputMixerGroup;
  ClipRequest _request;
  Routine _fade;
  /// The share of the entry's volume that is heard.
  float _fadeLevel = 1;
};

}  // namespace Tarnic::Audio
