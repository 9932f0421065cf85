#pragma once

#include <vector>

#include "presentation/audio/audio_clip_handler.h"

namespace Tarnic::Audio {

/// Plays sound effects on a pool of sources that grows when all are busy. Each play answers an id of its own, which
/// means nothing once that play has ended.
class SfxPlayer {
 public:
  /// The answer to a play of a clip that the catalogue lacks.
  static constexpr int kNoPlay = -1;

  SfxPlayer(AudioServiceSettings& settings, MixerGroup outputMixerGroup);

  [[nodiscard]] float Volume() const { return _volume; }
  void SetVolume(float volume);

  /// `clipVolume` is a factor on the entry's volume.
  int Play(const ClipId& clipId, float clipVolume = 1);
  int Play(const ClipId& clipId, SceneObject& toFollow);
  int Play(const ClipId& clipId, Vec3 at);

  void UpdatePlayingClipVolume(int playId, float newVolume);
  void StopPlaying(int playId);
  static void StopPlaying(AudioClipHandler& handler) { handler.ResetHandler(); }
  void StopPlayingAll();

  /// Destroys the pool; it plays nothing from then on.
  void Dispose();

 private:
  template <class Manner>
  int Start(const ClipId& clipId, Manner& manner);
  [[nodiscard]] AudioClipHandler& GetFreeHandler();
  AudioClipHandler& CreateHandler();
  [[nodiscard]] const AudioClipData* GetClipToPlay(const ClipId& clipId) const { return _settings.GetClipById(clipId); }
  [[nodiscard]] AudioClipHandler* FindPlaying(int playId) const;

  float _volume = 1;
  int _idGenerator = 0;
  AudioServiceSettings& _settings;
  MixerGroup _outputMixerGroup;
  std::vector<Ref<AudioClipHandler>> _handlers;
  bool _isDisposed = false;
};

}  // namespace Tarnic::Audio
