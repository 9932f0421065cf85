/*
 * Offers the device's public address to other services. AsyncInit creates the controller, waits
 * for its load and then listens for the focus; until the controller exists, the getters answer
 * defaults.
 */
#include "backend/location/ip_address_service.h"

#include "engine/core/runtime.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::IpAddress {

using DataCacheLocalNS::DataCacheLocal;

ServiceTypeList IpAddressService::GetDependencyClasses() const { return {typeid(DataCacheLocal)}; }

Task<ServiceInitializationResponse> IpAddressService::AsyncInit() {
  // A second start replaces the controller, so the address begins again from the default and then
  // the stored one.
  co_await _ipAddressController.emplace(GetService<DataCacheLocal>()).Load();
  Runtime::Current().focusChanged.AddUnique(this, &IpAddressService::OnFocusChanged);
  co_return ServiceInitializationResponse::Success;
}

// The controller is kept, so the last address can still be read after a reset.
void IpAddressService::ResetService() {
  CancelTasks();
  Runtime::Current().focusChanged.RemoveAll(this);
}

std::string IpAddressService::GetIpAddress() const {
  return _ipAddressController ? _ipAddressController->Address() : std::string(IpAddressController::DEFAULT_IP_ADDRESS);
}

IpAddressSource IpAddressService::GetIpAddressSource() const {
  return _ipAddressController ? _ipAddressController->Source() : IpAddressSource::DEFAULT;
}

Task<std::string> IpAddressService::RefreshIpAddress() {
  if (_ipAddressController) co_await _ipAddressController->Fetch();
  co_return GetIpAddress();
}

void IpAddressService::OnFocusChanged(bool hasFocus) {
  // Asks even when the address is already SYNCED, since a device can change networks while the
  // program is in the background.
  if (hasFocus) TasksExtensions::HandleBackgroundException(RefreshIpAddress());
}

}  // namespace Tarnic::IpAddress
