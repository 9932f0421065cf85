#pragma once

#include <optional>

#include "game/sound/audio_source_player.h"

namespace Vantoly {

/// Owns the player's two sound switches, the game's sound effects and its music. The first one made is kept across
/// scene loads and stays in charge.
class SoundManager final : public Component {
 public:
  static constexpr const char* fxEnabledKey = "FXSoundsEnabledKey";
  static constexpr const char* musicEnabledKey = "MusicSoundsEnabledKey";

  enum class Snapshot { AllSounds, NoSounds, FxOnly, MusicOnly };

  /// The entry scene holds it; a park opened without that scene gets one on first use.
  [[nodiscard]] static Ref<SoundManager> Instance();

  [[nodiscard]] bool FxOn() const { return _fxOn; }
  [[nodiscard]] bool MusicOn() const { return _musicOn; }
  /// These store the switch and fade the mixer to match.
  void setFX(bool value);
  void setMusic(bool value);
  void swapFX() { setFX(!_fxOn); }
  void swapMusic() { setMusic(!_musicOn); }
  /// Silences everything for the time being, and leaves the switches as they are.
  void SetMuted(bool isMuted);
  [[nodiscard]] bool IsMuted() const { return _isMuted; }
  /// By default to the snapshot that matches the switches, and without a duration of 0 or more over
  /// `transitionDuration`.
  void changeSnapshot(std::optional<Snapshot> snapshot = {}, std::optional<float> seconds = {});
  void changeSnapshot(float seconds) { changeSnapshot({}, seconds); }

  /// Plays the park's music, now or as soon as music is switched on.
  void startHomeMusic();

  void PlayClick() { clickFx->Play(); }
  void PlayClickClose() { clickCloseFx->Play(); }
  void PlayClickUpgrade() { clickUpgradeFx->Play(); }
  void PlayClickUnlock() { unlockEnclosureFx->Play(); }
  void PlayThresholdFx() { thresholdFx->Play(); }
  void PlayThresholdFx(Vec3 position) { thresholdFx->Play(position); }
  void PlayEarnedMoney() { earnedMoneyFx->Play(); }
  void PlayEarnedMoney(Vec3 position) { earnedMoneyFx->Play(position); }

  /// Sends the source through the mixer group that the matching switch controls.
  void Route(AudioSource& source, SoundType type) const;

  Ref<AudioSourcePlayer> unlockEnclosureFx;
  Ref<AudioSourcePlayer> thresholdFx;
  Ref<AudioSourcePlayer> clickUpgradeFx;
  Ref<AudioSourcePlayer> clickFx;
  Ref<AudioSourcePlayer> clickCloseFx;
  Ref<AudioSourcePlayer> earnedMoneyFx;
  Ref<AudioSource> homeAudioSource;
  /// The listener's volume.
  float volume = 1;
  float transitionDuration = 0.46875f;
  /// Kept for callers; the manager itself does not act on it.
  bool isPaused = false;

 private:
  void OnCreate() override;
  void TakeCharge();
  void AddPlayers();

  bool _fxOn = true;
  bool _musicOn = true;
  bool _isMuted = false;
  bool _isHomeMusicWanted = false;
};

/// The sound manager's clicks, for binding to buttons.
namespace StaticSoundManagerWrapper {

inline void PlayClick() { SoundManager::Instance()->PlayClick(); }
inline void PlayClickClose() { SoundManager::Instance()->PlayClickClose(); }
inline void PlayClickUpgrade() { SoundManager::Instance()->PlayClickUpgrade(); }
inline void PlayClickUnlock() { SoundManager::Instance()->PlayClickUnlock(); }

}  // namespace StaticSoundManagerWrapper
}  // namespace Vantoly
