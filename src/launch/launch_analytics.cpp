/*
 * Forwards launch events to analytics if that service can be found.
 */
#include "launch/launch_analytics.h"

#include "analytics/analytics_service.h"
#include "framework/services/services_manager.h"

namespace Tarnic::Loading {

using Analytics::AnalyticsService;

bool LaunchAnalytics::IsAvailable() { return static_cast<bool>(TryGetService<AnalyticsService>()); }

void LaunchAnalytics::SendEvent(std::string_view eventName, const ValueMap& parameters) {
  // Looked up anew for each event, so sending begins as soon as the service is available.
  if (const auto analytics = TryGetService<AnalyticsService>()) {
    analytics->SendEvent(std::string(eventName), Analytics::DEFAULT_VALUE, parameters);
  }
}

}  // namespace Tarnic::Loading
