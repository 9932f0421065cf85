/*
 * Settles the device id at start, reports it to analytics with the user id and the system's own
 * device id, and registers a callback that adds the ids to analytics items. The device id lives in
 * memory, while the user id is read from and written to the local cache on each call.
 */
#include "identity/identity_manager.h"

#include "analytics/analytics_service.h"
#include "engine/io/data_folder.h"
#include "framework/services/services_manager.h"
#include "identity/shared_data/shared_data_service.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Identifier {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;

const std::string& IdentityManager::SystemDeviceId() { return DataFolder::Instance().DeviceId(); }

Task<ServiceInitializationResponse> IdentityManager::AsyncInit() {
  const auto analytics = GetService<AnalyticsService>();
  // Has to come before the first call of UserId() below, which goes through this reference.
  _dataCacheLocal = GetService<DataCacheLocal>();
  // An id given through SetDeviceIdentifier before the start is kept. After a reset the field is
  // empty, so the next start falls back to the system's id.
  if (!_deviceIdentifier || _deviceIdentifier->empty()) _deviceIdentifier = SystemDeviceId();

  analytics->SetUserProperty(std::string(ANALYTICS_ATTRIBUTE_DEVICE_ID), *_deviceIdentifier);
  if (const auto userId = UserId(); userId && !userId->empty()) {
    analytics->SetUserProperty(std::string(ANALYTICS_ATTRIBUTE_USER_ID), *userId);
  }
  analytics->SetUserProperty(std::string(ANALYTICS_ATTRIBUTE_SYSTEM_DEVICE_ID), SystemDeviceId());
  analytics->AddEventContextSetter("DeviceIdentifier", this, [this](auto& item) { SetEventContext(item); });
  co_return ServiceInitializationResponse::Success;
}

ServiceTypeList IdentityManager::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal), typeid(SharedData::SharedDataService)};
}

// Nothing is remembered here, so an id stored by SetUserId shows up at the next read.
std::optional<std::string> IdentityManager::UserId() const {
  return _dataCacheLocal->GetStringFromFile(TARNIC_USER_ID);
}

void IdentityManager::SetUserId(std::string userId) {
  _dataCacheLocal->SetStringInFile(TARNIC_USER_ID, std::move(userId));
}

void IdentityManager::SetEventContext(Analytics::AnalyticsObject& item) const {
  if (const auto userId = UserId()) item.SetParameter(ANALYTICS_ATTRIBUTE_USER_ID, *userId);
  if (_deviceIdentifier) item.SetParameter(ANALYTICS_ATTRIBUTE_DEVICE_ID, *_deviceIdentifier);
  item.SetParameter(ANALYTICS_ATTRIBUTE_SYSTEM_DEVICE_ID, SystemDeviceId());
}

}  // namespace Tarnic::Identifier
