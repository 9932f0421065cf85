#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_service.h"
#include "consent/consent_storage.h"
#include "identity/identity_manager.h"

namespace Tarnic::Analytics {

class AdjustWrapper;

/// Connects the hub to the attribution SDK: ad revenue and conversions go there, and its device id comes back as a
/// user property and on every item. It starts before every other service, wherever it is listed.
class AdjustProvider final : public Service, public IServiceWithDependencies {
 public:
  using Issues = std::vector<std::string>;

  /// A success, with the issues as its details.
  [[nodiscard]] static ServiceInitializationResponse SuccessWith(const Issues& issues);

  AdjustProvider();
  ~AdjustProvider() override;

  Task<ServiceInitializationResponse> AsyncInit() override { return InitializeAdjust(); }
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Gives the SDK "<user id>|<device id>", unless it has that already, and answers which of the two are missing.
  Task<Issues> SetupUserId();
  /// Ends the delay with which the SDK waits for the user id.
  void ResolveTracking();

  /// The text last given to the SDK.
  std::string UserIdConcat;

 private:
  Task<ServiceInitializationResponse> InitializeAdjust();
  void OnAdRevenue(const AdRevenueEvent& item);
  void OnConversionEvent(const ConversionEvent& item);
  void OnUserConsentChanged();
  void SetEventContext(AnalyticsObject& item) const;

  Ref<AnalyticsService> _analytics;
  Ref<GDPR::ConsentStorage> _consentStorage;
  Ref<Identifier::IdentityManager> _identityManager;
  std::unique_ptr<AdjustWrapper> _wrapper;
  std::string _adid;
};

/// Tells the attribution SDK the user id once that is fixed, which on a first launch is after the SDK's start.
class AdjustUserIdLinker final : public Service, public IServiceWithDependencies {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
};

}  // namespace Tarnic::Analytics
