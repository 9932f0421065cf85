#pragma once

#include <string>

#include "backend/remote_settings/picked_config.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"

namespace Tarnic::RemoteSettings {

/// What the staff editor shows of the remote settings, and can do to them.
class RemoteSettingsCommands final : public Component {
 public:
  static void Expose(ExposedMembers& members);

  [[nodiscard]] std::string GetPickedConfigType() const { return Picked().ConfigTypeString(); }
  [[nodiscard]] std::string PickedConfigId() const;
  [[nodiscard]] std::string PickedConfigName() const;
  [[nodiscard]] bool IsConfigForced() const;
  [[nodiscard]] std::string RemoteSettingsSource() const { return EnumName(_service->RemoteSettingsSource()); }

  void LogConfigs() const;
  /// Only refreshes.
  void ForceRefreshAndRestartGame() const { _service->ForceRefresh().Forget(); }
  /// Opens the selector.
  void ForceConfig() const;

 private:
  void OnStart() override { AwaitService(); }
  Routine AwaitService();
  /// Of type `NONE` when nothing was picked.
  [[nodiscard]] PickedConfig Picked() const { return PickedConfig::Get(*_dataCacheLocal).value_or(PickedConfig{}); }

  Ref<RemoteSettingsService> _service;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
};

}  // namespace Tarnic::RemoteSettings
