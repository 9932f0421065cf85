#pragma once

#include "engine/audio/audio_source.h"
#include "presentation/audio/clip_request.h"

namespace Tarnic::Audio {

/// One pooled source of sound effects: free, taken while its clip loads, then playing until it frees itself.
/// Its object is active only while it plays.
class AudioClipHandler final : public Component {
 public:
  void Play(const AudioClipData& entry, float volumeModifier);
  void Play(const AudioClipData& entry, Vec3 position);
  /// Follows `parent` for as long as that exists.
  void Play(const AudioClipData& entry, SceneObject& parent);

  /// A factor on the entry's volume.
  void UpdateVolume(float volume);
  void SetOutput(MixerGroup group) { Source().output = std::move(group); }
  /// Stops, lets go of the clip and is free again.
  void ResetHandler();

  /// Of the current or the last play.
  int Id = -1;
  const AudioClipData* Data = nullptr;
  /// Whether a play has taken it.
  bool IsAlive = false;

 private:
  void Update() override;
  void OnDestroy() override { IsAlive = false; }

  void OnLoaded(AudioClipPtr clip);
  [[nodiscard]] AudioSource& Source() const { return Object().GetOrAdd<AudioSource>(); }

  Ref<SceneObject> _toFollow;
  /// In game seconds, and regardless of the pitch.
  float _elapsed = 0;
  float _duration = 0;
  ClipRequest _request;
};

}  // namespace Tarnic::Audio
