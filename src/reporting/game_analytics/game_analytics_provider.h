#pragma once

#include <optional>
#include <string_view>

#include "analytics/analytics_service.h"
#include "consent/consent_storage.h"
#include "reporting/game_analytics/game_analytics_wrapper.h"

namespace Tarnic::Analytics {

namespace AnalyticsBridgeGameanalyticsVersion {
inline constexpr std::string_view Version = "5.0.0";
}

/// Forwards each event's name and value to GameAnalytics, whose submission follows the player's consent.
class GameAnalyticsProvider final : public Service, public IServiceWithDependencies {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

 private:
  void InitializeGameAnalytics();
  void SendEvent(const UserEvent& item);
  void UpdateUserConsent();

  Ref<AnalyticsService> _analytics;
  Ref<GDPR::ConsentStorage> _consentStorage;
  std::optional<GameAnalyticsWrapper> _wrapper;
};

}  // namespace Tarnic::Analytics
