#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/records/analytics_object.h"
#include "framework/services/service.h"

namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::Identifier {

/// Holds the device id and the user id, and puts both on every analytics item.
class IdentityManager final : public Service, public IServiceWithDependencies {
 public:
  /// The key file that holds the user id.
  static constexpr std::string_view TARNIC_USER_ID = "TarnicUserId";
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_USER_ID = "user_id";
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_DEVICE_ID = "tarnic_device_id";
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_SYSTEM_DEVICE_ID = "system_device_id";

  /// The device's own unique identifier, which lasts as long as the installation.
  [[nodiscard]] static const std::string& SystemDeviceId();
  /// No id is shared between applications on this platform.
  [[nodiscard]] static bool CanUseSharedData() { return false; }

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override { _deviceIdentifier.reset(); }
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// In memory only, from the start to the next reset.
  [[nodiscard]] const std::optional<std::string>& DeviceIdentifier() const { return _deviceIdentifier; }
  void SetDeviceIdentifier(std::string deviceIdentifier) { _deviceIdentifier = std::move(deviceIdentifier); }

  /// Nothing until one has been stored. Both need the service to have started.
  [[nodiscard]] std::optional<std::string> UserId() const;
  void SetUserId(std::string userId);

  void SetEventContext(Analytics::AnalyticsObject& item) const;

 private:
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
  std::optional<std::string> _deviceIdentifier;
};

}  // namespace Tarnic::Identifier
