/*
 * Starts the attribution SDK through an `AdjustWrapper`, then forwards ad revenue, conversions and
 * consent changes from the other services to it. The user id may not be known yet at that point,
 * so the work is split over two services. `AdjustProvider` passes on whatever ids exist and starts
 * the SDK with a delay; `AdjustUserIdLinker` runs once the user id is there, passes the ids on
 * again and ends the delay. Missing ids become details of a success, while missing settings or a
 * missing app token end the provider's start early.
 */
#include "reporting/adjust/adjust_provider.h"

#include "backend/user_id.h"
#include "engine/data/text.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"
#include "reporting/adjust/adjust_analytics_config.h"
#include "reporting/adjust/adjust_wrapper.h"
#include "reporting/missing_settings.h"
#include "reporting/vendor_consent.h"

namespace Tarnic::Analytics {
namespace {

Sdk::AdjustConfig StartConfigOf(const AdjustAnalyticsConfig& settings) {
  Sdk::AdjustConfig config = settings.ToAdjustConfig();
  config.sendInBackground = true;
  config.eventBuffering = true;
  config.launchDeferredDeepLink = true;
  config.handlesSkAdNetwork = false;
  // Gives `AdjustUserIdLinker` up to ten seconds to supply the user id before the SDK sends
  // anything; `ResolveTracking` ends the wait sooner.
  config.delayStartSeconds = 10;
  return config;
}

}  // namespace

ServiceInitializationResponse AdjustProvider::SuccessWith(const Issues& issues) {
  if (issues.empty()) return ServiceInitializationResponse::Success;
  return {ServiceStatus::SUCCESS, Text::Join(issues, ",")};
}

AdjustProvider::AdjustProvider() = default;
AdjustProvider::~AdjustProvider() = default;

void AdjustProvider::ResetService() {
  CancelTasks();
  // These references are still null when a reset comes before the first start.
  if (_analytics) {
    _analytics->OnAdRevenue.RemoveAll(this);
    _analytics->OnConversionEvent.RemoveAll(this);
  }
  if (_consentStorage) _consentStorage->OnUserConsentChanged.RemoveAll(this);
}

ServiceTypeList AdjustProvider::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(Identifier::IdentityManager), typeid(MainThreadExecutor),
          typeid(GDPR::ConsentStorage)};
}

Task<ServiceInitializationResponse> AdjustProvider::InitializeAdjust() {
  const auto settings = AdjustAnalyticsConfig::Instance();
  _analytics = GetService<AnalyticsService>();
  _identityManager = GetService<Identifier::IdentityManager>();
  _consentStorage = GetService<GDPR::ConsentStorage>();

  _analytics->SendEvent("starting_adjust_provider_initialization");
  if (!settings) co_return MissingSettings("Adjust");
  if (settings->AppToken().empty()) co_return {ServiceStatus::FAILURE, "AppToken is missing!"};

  // Has to exist before `SetupUserId` and the handlers below, which use it without a check.
  _wrapper = std::make_unique<AdjustWrapper>(StartConfigOf(*settings), *GetService<MainThreadExecutor>(), *_analytics);
  // The ids go to the SDK ahead of its start. This works because `AddSessionCallbackParameter`
  // does not wait for `Init`; a call that did would hold up this method before it reached `Init`.
  const Issues issues = co_await SetupUserId();
  // Not awaited, so that the handlers below are attached while the SDK is still starting. The
  // wrapper holds their calls back until it is enabled, and `GetAdid` further down waits for this
  // same start.
  TasksExtensions::HandleBackgroundException(_wrapper->Init());

  _analytics->OnAdRevenue.Add(this, &AdjustProvider::OnAdRevenue);
  _analytics->OnConversionEvent.Add(this, &AdjustProvider::OnConversionEvent);
  _consentStorage->OnUserConsentChanged.Add(this, &AdjustProvider::OnUserConsentChanged);
  // The signal tells of later changes, so the consent that is already stored is applied by hand.
  OnUserConsentChanged();

  _adid = co_await _wrapper->GetAdid();
  _analytics->SetUserProperty("adid", _adid);
  _analytics->AddEventContextSetter("AdjustProvider", this, [this](AnalyticsObject& item) { SetEventContext(item); });
  co_return SuccessWith(issues);
}

Task<AdjustProvider::Issues> AdjustProvider::SetupUserId() {
  const std::string userId = _identityManager->UserId().value_or("");
  const std::string deviceId = _identityManager->DeviceIdentifier().value_or("");
  Issues issues;
  if (userId.empty()) issues.emplace_back("Tarnic UserId not found.");
  if (deviceId.empty()) issues.emplace_back("Tarnic DeviceId not found.");

  // On a first launch the provider may send "|d1" for a device "d1" without a user. Once the user
  // is "u1", the linker's call builds "u1|d1", which differs and is sent again. If the user id was
  // known from the beginning, both texts are equal and the second call sends nothing.
  if (const std::string text = userId + "|" + deviceId; text != UserIdConcat) {
    co_await _wrapper->AddSessionCallbackParameter("user_id_concat", text);
    UserIdConcat = text;  // only now: a reset may drop the call from the executor's queue
  }
  co_return issues;
}

void AdjustProvider::ResolveTracking() {
  // There is no wrapper if the start ended early for want of settings or a token.
  if (_wrapper) _wrapper->SendFirstPackages();
}

void AdjustProvider::OnAdRevenue(const AdRevenueEvent& item) {
  _wrapper->TrackAdRevenue({.source = "applovin_max_sdk",
                            .revenue = item.Revenue(),
                            .currency = item.Currency(),
                            .network = item.NetworkName(),
                            .unit = item.AdUnitIdentifier(),
                            .placement = item.Placement()});
}

void AdjustProvider::OnConversionEvent(const ConversionEvent& item) { _wrapper->TrackEvent(item.AdjustEventToken()); }

void AdjustProvider::OnUserConsentChanged() {
  // The stored answer for this vendor counts only where consent is kept per vendor; otherwise
  // sharing is left alone here.
  if (VendorConsent::IsPerVendor(*_consentStorage) && !_consentStorage->GetConsent(VendorConsent::kAdjust)) {
    Sdk::GetAdjust().DisableSharingWithPartners();
  }
}

void AdjustProvider::SetEventContext(AnalyticsObject& item) const {
  // The SDK may have answered with no id, and the item then goes out without one.
  if (_adid.empty()) return;
  ParametersListExtensions::AddParameter(item.Parameters(), "adid", _adid, MODE::KEEP_NEW, /*ignoreCollisions=*/true);
}

Task<ServiceInitializationResponse> AdjustUserIdLinker::AsyncInit() {
  const auto provider = GetService<AdjustProvider>();
  const AdjustProvider::Issues issues = co_await provider->SetupUserId();
  // Must follow `SetupUserId`: it releases the first packages, which would otherwise leave without
  // the user id.
  provider->ResolveTracking();
  co_return AdjustProvider::SuccessWith(issues);
}

ServiceTypeList AdjustUserIdLinker::GetDependencyClasses() const {
  // Waiting for `UserId` is the point of this service, as `AdjustProvider` does not depend on it
  // and can run before the id is known.
  return {typeid(AdjustProvider), typeid(Identifier::UserId)};
}

}  // namespace Tarnic::Analytics
