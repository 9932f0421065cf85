#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "consent/consent_storage.h"

namespace Tarnic::IDFA {
class IdfaManager;
}

namespace Tarnic::GDPR {

class AGdprProvider;
class GdprAnalytics;
class GdprConsentClient;

inline constexpr std::string_view kVersion = "8.0.1";

/// Asks the player for consent through the provider that the remote settings name, and reports every answer to the back
/// end and to analytics. On a first launch its start, and so the whole start-up, waits for the answer.
class GDPRManager final : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  GDPRManager();
  ~GDPRManager() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  /// Shows the form, and completes once the answer is stored and reported. The first-launch form shows only if due.
  Task<> ShowPopUp(std::string location, bool firstOpen = false);
  /// For providers, after they have stored an answer: posts the record, once and unawaited, and announces it.
  void SendUserConsent(const std::string& language);
  /// Whether the player has limited ad tracking on the device.
  [[nodiscard]] bool IsLat() const;

  Signal<> OnUserConsentChanged;

 private:
  void PickProvider();

  Ref<ConsentStorage> _consentStorage;
  Ref<IDFA::IdfaManager> _idfaManager;
  std::unique_ptr<GdprAnalytics> _gdprAnalytics;
  std::unique_ptr<GdprConsentClient> _consentClient;
  std::unique_ptr<AGdprProvider> _provider;
};

}  // namespace Tarnic::GDPR
