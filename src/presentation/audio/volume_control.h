#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "framework/prelude.h"

namespace Tarnic::Audio {

/// One of the three volumes: a factor from its floor to 1, which drives a decibel parameter of the mixer.
struct VolumeControl {
  [[nodiscard]] float Clamp(float volume) const;
  /// Sets the parameter and the preference, and answers the clamped volume.
  [[nodiscard]] float Apply(const AudioMixer& mixer, float volume) const;
  /// The volume that the last run left, or 1.
  [[nodiscard]] float Stored() const;

  std::string_view parameter;
  float floor;
  /// Kept in the preferences and not in the local store, so that deleting the player's data leaves it alone.
  std::optional<std::string_view> preference;
};

inline constexpr VolumeControl kMasterVolume{"masterVolume", 0.001f, std::nullopt};
inline constexpr VolumeControl kMusicVolume{"musicVolume", 0.0001f, "MUSIC_VOLUME"};
inline constexpr VolumeControl kSfxVolume{"sfxVolume", 0.0001f, "SFX_VOLUME"};

}  // namespace Tarnic::Audio
