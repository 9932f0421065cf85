#pragma once

#include <optional>
#include <string>

#include "backend/location/ip_address_controller.h"
#include "framework/services/service.h"

namespace Tarnic::IpAddress {

/// Knows the device's public IP address, and asks again whenever the focus returns. It always succeeds.
class IpAddressService final : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  /// "0.0.0.0" while it has never been known.
  [[nodiscard]] std::string GetIpAddress() const;
  [[nodiscard]] IpAddressSource GetIpAddressSource() const;
  /// Asks now, and answers the address that holds afterwards.
  Task<std::string> RefreshIpAddress();

 private:
  void OnFocusChanged(bool hasFocus);

  std::optional<IpAddressController> _ipAddressController;
};

}  // namespace Tarnic::IpAddress
