/*
 * Publishes the application's identity to analytics when the service starts, first as user
 * properties and then through a callback that writes it on analytics items. The values are read
 * from the settings through the header's getters each time.
 */
#include "identity/application_id_service.h"

#include "analytics/analytics_service.h"
#include "framework/services/services_manager.h"

namespace Tarnic::AppId {
namespace {

using Analytics::AnalyticsService;

constexpr const char* kAppSlug = "app_slug";
constexpr const char* kEntityId = "entity_id";
constexpr const char* kAppVersion = "app_version";
constexpr const char* kAppBuild = "app_build";

}  // namespace

Task<ServiceInitializationResponse> ApplicationIdService::AsyncInit() {
  const auto analytics = GetService<AnalyticsService>();
  analytics->SetUserProperty(kAppSlug, AppSlug());
  analytics->SetUserProperty(kEntityId, EntityId());
  analytics->SetUserProperty(kAppVersion, Version());
  // The build number travels only this way; it is not among the user properties above.
  analytics->AddEventContextSetter("ApplicationIdService", this, [this](auto& item) { SetEventContext(item); });
  co_return ServiceInitializationResponse::Success;
}

// AsyncInit uses the analytics service without a null check, so it has to be declared here.
ServiceTypeList ApplicationIdService::GetDependencyClasses() const { return {typeid(AnalyticsService)}; }

void ApplicationIdService::SetEventContext(Analytics::AnalyticsObject& item) const {
  item.SetParameter(kAppSlug, AppSlug());
  item.SetParameter(kEntityId, EntityId());
  item.SetParameter(kAppVersion, Version());
  item.SetParameter(kAppBuild, BuildNumber());
}

}  // namespace Tarnic::AppId
