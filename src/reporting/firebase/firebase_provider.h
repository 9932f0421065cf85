#pragma once

#include <string>
#include <string_view>

#include "analytics/analytics_service.h"
#include "consent/consent_storage.h"
#include "sdk/analytics/firebase.h"

namespace Tarnic::Analytics {

namespace AnalyticsBridgeFirebaseVersion {
inline constexpr std::string_view Version = "5.0.0";
}

/// Forwards events, ad revenue and conversions to Firebase Analytics, whose collection follows the player's consent.
class FirebaseProvider final : public Service, public IServiceWithDependencies {
 public:
  /// With "_" for every character that is not of a word, and "event_" before a leading digit.
  [[nodiscard]] static std::string CleanEventName(std::string_view name);

  /// Succeeds at once, whatever becomes of Firebase.
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

 private:
  Task<> InitializeFirebase();
  void OnEvent(const UserEvent& item);
  void OnAdRevenue(const AdRevenueEvent& item);
  void OnConversionEvent(const ConversionEvent& item);
  void OnUserConsentChanged();
  Task<> LogWhenReady(Sdk::FirebaseEvent event);

  Ref<AnalyticsService> _analytics;
  Ref<GDPR::ConsentStorage> _consentStorage;
};

}  // namespace Tarnic::Analytics
