#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "framework/settings/settings_asset.h"
#include "presentation/assets/asset_reference.h"
#include "presentation/audio/clip_id.h"

namespace Tarnic::Audio {

class AudioService;

/// An entry of the audio catalogue.
struct AudioClipData {
  std::string ClipId;
  AssetLoading::AssetReference<AudioClip> ReferencedClip;
  float Volume = 1;
  float Pitch = 1;
  bool Loop = false;

  JSON_FIELDS(ClipId, ReferencedClip, Volume, Pitch, Loop)
  void Validate() const;
};

/// Entries that can be loaded ahead of time together.
struct AudioCategory {
  std::string Id;
  std::vector<AudioClipData> Clips;

  JSON_FIELDS(Id, Clips)
};

/// The audio service's mixer and catalogue, and which of its categories are loaded.
class AudioServiceSettings final : public SettingsAsset {
 public:
  SETTINGS_ASSET(AudioServiceSettings, "TarnicServices/Audio", "Audio service")

  [[nodiscard]] const std::vector<AudioCategory>& Categories() const { return _categories; }
  /// The first entry of that id, or null.
  [[nodiscard]] AudioClipData* GetClipById(const ClipId& clipId);
  [[nodiscard]] AudioCategory* GetCategoryById(std::string_view categoryId);
  [[nodiscard]] std::vector<std::string> GetAllClips() const;

  /// Calls `onLoaded` whatever the outcome, at once when there is nothing to load.
  void LoadClipsForCategory(std::string_view categoryId, std::function<void()> onLoaded = {});
  void UnloadClipsForCategory(std::string_view categoryId);
  /// Releases every loaded clip and forgets the service.
  void Reset();

  // These do nothing while there is no service.
  void SetMasterVolume(float volume) const;
  void SetMusicVolume(float volume) const;
  void SetSfxVolume(float volume) const;

  Ref<Audio::AudioService> AudioService;
  /// Needs the groups "Master", "Music" and "SFX", which expose "masterVolume", "musicVolume" and "sfxVolume".
  MixerLayout OutputMixer;

  JSON_FIELDS(OutputMixer, _categories)

 private:
  Task<> LoadClips(AudioCategory* category, std::function<void()> onLoaded);
  [[nodiscard]] bool IsLoaded(std::string_view categoryId) const;

  std::vector<AudioCategory> _categories;
  std::vector<std::string> _categoriesLoaded;
};

}  // namespace Tarnic::Audio
