#pragma once

#include <string>
#include <utility>
#include <vector>

#include "presentation/audio/audio_service_settings.h"

namespace Tarnic::Audio {

/// Keeps categories of the audio catalogue loaded, by default for as long as it is enabled.
class AudioClipsCategoryLoader final : public Component {
 public:
  explicit AudioClipsCategoryLoader(std::vector<std::string> categoriesToLoad)
      : _categoriesToLoad(std::move(categoriesToLoad)) {}

  [[nodiscard]] const std::vector<std::string>& CategoriesToLoad() const { return _categoriesToLoad; }
  void Load();
  void Unload();

  bool loadOnEnable = true;
  bool unloadOnDisable = true;

 private:
  void OnCreate() override { _serviceSettings = AudioServiceSettings::Instance(); }
  void OnEnable() override;
  void OnDisable() override;

  Ref<AudioServiceSettings> _serviceSettings;
  std::vector<std::string> _categoriesToLoad;
  bool _loaded = false;
};

}  // namespace Tarnic::Audio
