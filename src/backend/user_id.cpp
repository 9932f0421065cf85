/*
 * Makes sure at start-up that there is a user id, and passes it to the data cache and to
 * analytics. A flag in the local store keeps later launches from repeating this, unless the id is
 * missing.
 */
#include "backend/user_id.h"

#include "analytics/analytics_service.h"
#include "backend/player_data/data_cache.h"
#include "framework/services/services_manager.h"
#include "identity/identity_manager.h"

namespace Tarnic::Identifier {
namespace {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using DataCacheNS::DataCache;

constexpr std::string_view kAlreadySetOnlineKey = "IsUserIdAlreadySetOnline";

}  // namespace

ServiceTypeList UserId::GetDependencyClasses() const {
  // AsyncInit uses all four through GetService, so each has to be listed here.
  return {typeid(AnalyticsService), typeid(IdentityManager), typeid(DataCacheLocal), typeid(DataCache)};
}

Task<ServiceInitializationResponse> UserId::AsyncInit() {
  std::string userId = GetService<IdentityManager>()->UserId().value_or("");
  if (userId.empty() || !IsUserIdAlreadySetOnline()) {
    // An existing id that was not yet handed over is sent unchanged.
    if (userId.empty()) userId = IdentityManager::SystemDeviceId();
    GetService<DataCache>()->SetStringInFile(IdentityManager::TARNIC_USER_ID, userId, /*saveOnline=*/true);
    // Set after the write, so that a write that throws is tried again at the next launch.
    SetIsUserIdAlreadySetOnline(true);
    GetService<AnalyticsService>()->SetUserProperty(std::string(IdentityManager::ANALYTICS_ATTRIBUTE_USER_ID), userId);
  }
  co_return ServiceInitializationResponse::Success;
}

bool UserId::IsUserIdAlreadySetOnline() { return GetService<DataCacheLocal>()->GetBool(kAlreadySetOnlineKey); }

void UserId::SetIsUserIdAlreadySetOnline(bool isSet) {
  GetService<DataCacheLocal>()->SetBool(kAlreadySetOnlineKey, isSet);
}

}  // namespace Tarnic::Identifier
