#pragma once

#include "consent/consent_storage.h"

namespace Tarnic::Analytics {

/// Turns on crash reporting. Its collection follows changes of a consent that is given vendor by vendor; otherwise it
/// stays as the SDK keeps it.
class CrashlyticsService final : public Service, public IServiceWithDependencies {
 public:
  /// Succeeds at once, whatever becomes of Firebase.
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

 private:
  Task<> InitCrashlytics();
  void OnUserConsentChanged();

  Ref<GDPR::ConsentStorage> _consentStorage;
};

}  // namespace Tarnic::Analytics
