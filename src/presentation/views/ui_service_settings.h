#pragma once

#include "framework/settings/settings_asset.h"

namespace Tarnic::UI {

/// The package has nothing to set yet.
struct UIServiceSettings final : SettingsAsset {
  SETTINGS_ASSET(UIServiceSettings, "TarnicServices/UI", "UI service")

  void ListFields(FieldList& /*fields*/) {}
};

}  // namespace Tarnic::UI
