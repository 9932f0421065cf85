/*
 * Sets up crash reporting in the background, so that service start doesn't wait for Firebase.
 * AsyncInit launches InitCrashlytics, which waits for the shared dependency check, then subscribes
 * to consent changes and has uncaught exceptions reported as fatal.
 */
#include "reporting/firebase/crashlytics_service.h"

#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"
#include "reporting/firebase/firebase_initializer_service.h"
#include "reporting/vendor_consent.h"
#include "sdk/analytics/firebase.h"

namespace Tarnic::Analytics {

Task<ServiceInitializationResponse> CrashlyticsService::AsyncInit() {
  TasksExtensions::HandleBackgroundException(InitCrashlytics());
  co_return ServiceInitializationResponse::Success;
}

void CrashlyticsService::ResetService() {
  // The task is cancelled before the handler is removed, so a start still waiting for Firebase
  // doesn't subscribe afterwards.
  CancelTasks();
  if (_consentStorage) _consentStorage->OnUserConsentChanged.RemoveAll(this);
}

ServiceTypeList CrashlyticsService::GetDependencyClasses() const {
  return {typeid(FirebaseInitializerService), typeid(GDPR::ConsentStorage)};
}

Task<> CrashlyticsService::InitCrashlytics() {
  _consentStorage = GetService<GDPR::ConsentStorage>();
  // Without a ready Firebase the task ends here, with no consent handler that could call the SDK.
  if (!co_await FirebaseInitializerService::WaitToBeReady()) co_return;

  _consentStorage->OnUserConsentChanged.Add(this, &CrashlyticsService::OnUserConsentChanged);
  Sdk::GetFirebase().ReportUncaughtExceptionsAsFatal();
}

void CrashlyticsService::OnUserConsentChanged() {
  if (!VendorConsent::IsPerVendor(*_consentStorage)) return;
  Sdk::GetFirebase().SetCrashCollectionEnabled(_consentStorage->GetConsent(VendorConsent::kCrashlytics));
}

}  // namespace Tarnic::Analytics
