#pragma once

#include <string>

#include "framework/settings/settings_asset.h"

namespace Tarnic::Networking {

/// What every client of the form-based API shares.
struct TarnApiSettings final : SettingsAsset {
  SETTINGS_ASSET(TarnApiSettings, "TarnicServices/Core", "TarnApi")

  /// The bcrypt salt ("$2a$10$...") that the back end checks signatures with. It is a secret, so only an overlay has
  /// it.
  std::string salt;
  JSON_FIELDS(salt)
};

}  // namespace Tarnic::Networking
