#include "reporting/game_analytics/game_analytics_provider.h"

#include "framework/services/services_manager.h"
#include "reporting/vendor_consent.h"

namespace Tarnic::Analytics {

Task<ServiceInitializationResponse> GameAnalyticsProvider::AsyncInit() {
  InitializeGameAnalytics();
  co_return ServiceInitializationResponse::Success;
}

void GameAnalyticsProvider::ResetService() {
  if (_analytics) _analytics->OnEvent.RemoveAll(this);
  if (_consentStorage) _consentStorage->OnUserConsentChanged.RemoveAll(this);
}

ServiceTypeList GameAnalyticsProvider::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(GDPR::ConsentStorage), typeid(MainThreadExecutor)};
}

void GameAnalyticsProvider::InitializeGameAnalytics() {
  _analytics = GetService<AnalyticsService>();
  _consentStorage = GetService<GDPR::ConsentStorage>();
  _wrapper.emplace(*GetService<MainThreadExecutor>()).Initialize();

  _analytics->OnEvent.Add(this, &GameAnalyticsProvider::SendEvent);
  _consentStorage->OnUserConsentChanged.Add(this, &GameAnalyticsProvider::UpdateUserConsent);
  UpdateUserConsent();
}

void GameAnalyticsProvider::SendEvent(const UserEvent& item) {
  if (item.Key().empty()) return Log::Write(LogType::Exception, "UserEvent key is null or empty.");
  _wrapper->NewDesignEvent(item.Key(), item.EventValue());
}

void GameAnalyticsProvider::UpdateUserConsent() {
  _wrapper->SetEnabledEventSubmission(VendorConsent::AllowsAnalytics(*_consentStorage, VendorConsent::kGameAnalytics));
}

}  // namespace Tarnic::Analytics
