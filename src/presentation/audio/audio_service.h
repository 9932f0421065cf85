#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/services/service.h"
#include "presentation/audio/music_player.h"
#include "presentation/audio/sfx_player.h"

namespace Tarnic::Audio {

namespace Audio_serviceVersion {
inline constexpr std::string_view Version = "2.1.0-preview-null-ref-init.3";
}

/// Plays music and sound effects by clip id, and owns the mixer's three volumes.
/// Until it has started, a call logs an error and does nothing.
class AudioService final : public Service {
 public:
  /// Sits on the object whose end is the end of the service's players.
  class UpdateRunner final : public Component {
   public:
    Signal<float> OnUpdate;
    Signal<> OnDestroyed;

   private:
    void Update() override;
    void OnDestroy() override { OnDestroyed.Raise(); }
  };

  ~AudioService() override;

  /// Starting again replaces the players of the start before, whichever service made them.
  Task<ServiceInitializationResponse> AsyncInit() override;
  /// Leaves the audio playing.
  void ResetService() override {}
  void Dispose();

  /// Null until it has started.
  [[nodiscard]] MusicPlayer* Music() const { return _musicPlayer.get(); }
  [[nodiscard]] SfxPlayer* Sfx() const { return _sfxPlayer.get(); }

  // Factors up to 1, clamped to a floor just above silence. The master volume is not kept between runs.
  [[nodiscard]] float Volume() const { return _volume; }
  [[nodiscard]] float MusicVolume() const;
  [[nodiscard]] float SfxVolume() const;
  void SetVolume(float volume);
  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);

  void PlayMusic(const ClipId& clipId, float fadeInSeconds = 0);
  void CrossFadeMusic(const ClipId& clipId, float duration);
  void StopMusic(float fadeOutSeconds = 0);

  // Each answers the id of the play, or `SfxPlayer::kNoPlay`.
  int PlaySfx(const ClipId& clipId, float volumeModifier = 1);
  int PlaySfx(const ClipId& clipId, SceneObject& toFollow);
  int PlaySfx(const ClipId& clipId, Vec3 at);
  void UpdatePlayingClipVolume(int playId, float newVolume);
  void StopPlayingSfx(int playId);
  void StopPlayingAllSfx();

  void LoadClipsForCategory(std::string_view categoryId, std::function<void()> onLoaded = {});
  void UnloadClipsForCategory(std::string_view categoryId);

 private:
  void StartPlayers();
  [[nodiscard]] bool CheckStarted() const;

  float _volume = 1;
  std::unique_ptr<MusicPlayer> _musicPlayer;
  std::unique_ptr<SfxPlayer> _sfxPlayer;
  Ref<AudioServiceSettings> _config;
  std::optional<MixerGroup> _masterGroup;
  Ref<UpdateRunner> _updateRunner;
};

}  // namespace Tarnic::Audio
