/*
 * Holds the setting that `ScenesService` reads while it starts. A later change has no effect on
 * the controller already built, only on the next `AsyncInit`.
 */
#pragma once

#include <memory>

#include "framework/settings/settings_asset.h"

namespace Tarnic::Scenes {

enum class SCENES_CONTROLLER_TYPE { REGULAR, ADDRESSED };
// A new enumerator has to be listed here as well, and needs a case in `CreateController`, which
// otherwise throws for it.
ENUM_NAMES(SCENES_CONTROLLER_TYPE, REGULAR, ADDRESSED)

/// Chooses the scenes service's controller.
class ScenesServiceSettings final : public SettingsAsset {
 public:
  /// Read anew at every call.
  [[nodiscard]] static std::unique_ptr<ScenesServiceSettings> Instance() {
    return ConfigGetter::GetConfigOrCreateInEditor<ScenesServiceSettings>("TarnicServices/Core", "ScenesService");
  }

  [[nodiscard]] SCENES_CONTROLLER_TYPE ScenesControllerType() const { return _scenesControllerType; }

  JSON_FIELDS(_scenesControllerType)

 private:
  SCENES_CONTROLLER_TYPE _scenesControllerType = SCENES_CONTROLLER_TYPE::REGULAR;
};

}  // namespace Tarnic::Scenes
