/*
 * Turns the SDK's callbacks for one ad format into tasks that callers can await. Load and Display
 * either answer at once or keep a pending completion and call the SDK; the listener set in the
 * constructor then posts each callback to OnCallback, which passes it to the handler for its kind.
 * Handlers complete the pending request where the event ends one, and report to the SDK analytics.
 * Dispose ends the callbacks and releases whoever still waits.
 */
#include "ads/mediation/ad_mechanism.h"

#include "engine/core/threads.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::ApplovinMax {
namespace {

constexpr const char* kMediationName = "AppLovin";

ValueMap FieldsOf(const Sdk::WaterfallInfo& waterfall) {
  return {{"waterfall_info_name", waterfall.name},
          {"waterfall_info_test_name", waterfall.testName},
          {"waterfall_info_latency_millis", waterfall.latencyMillis}};
}

// MAX reports revenue in US dollars, hence the fixed currency. No status is set here; ResponseOf
// adds one where it matters.
AdResponse Describe(const Sdk::AdInfo& ad) {
  return {.adUnitIdentifier = ad.adUnitIdentifier,
          .adFormat = ad.adFormat,
          .mediationName = kMediationName,
          .networkName = ad.networkName,
          .networkPlacement = ad.networkPlacement,
          .placement = ad.placement,
          .creativeIdentifier = ad.creativeIdentifier,
          .revenue = ad.revenue,
          .currency = "USD",
          .customFields = FieldsOf(ad.waterfall)};
}

AdResponse Describe(const Sdk::AdErrorInfo& error) {
  return {.status = AD_STATUS::FAILURE_RETRYABLE,
          .mediationName = kMediationName,
          .errorMessage = error.message,
          .errorCodeName = error.codeName,
          .errorCode = error.code,
          .customFields = FieldsOf(error.waterfall)};
}

// Answers with a completed task, so a refusal leaves nothing pending and callers can await it like
// any other result.
Task<AdResponse> Refuse(AD_STATUS status, std::string reason) {
  return CompletedTask(AdResponse{.status = status, .errorMessage = std::move(reason)});
}

// Definite, because a retry would find the same missing id.
Task<AdResponse> RefuseWithoutId() { return Refuse(AD_STATUS::FAILURE_DEFINITE, "Ad Id is null"); }

}  // namespace

AdMechanism::AdMechanism(AD_TYPE adType, std::string adId, Ref<Ads::SdkAdsAnalyticsController> sdkAnalytics)
    : _adType(adType), _adId(std::move(adId)), _sdkAnalytics(std::move(sdkAnalytics)) {
  Sdk::GetMediationSdk().SetListener(SdkFormat(), [self = Ref<AdMechanism>(this)](const Sdk::AdCallback& callback) {
    // Posted instead of handled in place, because Begin stores its completion only after the SDK
    // call returns. The reference is tested when the posted work runs, as the mechanism may have
    // been disposed in between.
    Post([self, callback] {
      if (self) self->OnCallback(callback);
    });
  });
}

void AdMechanism::Dispose() {
  Sdk::GetMediationSdk().SetListener(SdkFormat(), {});
  EndLifetime();  // drops the callbacks that are on their way
  // No callback can complete these any more, so without an answer here their callers would wait
  // for ever.
  CompleteAndClear(_pendingLoad, AdResponse::FailureRetryable);
  CompleteAndClear(_pendingDisplay, AdResponse::FailureRetryable);
}

// Every type other than banner and rewarded counts as an interstitial.
Sdk::AdFormat AdMechanism::SdkFormat() const {
  if (_adType == AD_TYPE::BANNER) return Sdk::AdFormat::Banner;
  return _adType == AD_TYPE::REWARDED ? Sdk::AdFormat::Rewarded : Sdk::AdFormat::Interstitial;
}

bool AdMechanism::IsReady() const { return IsSetup() && Sdk::GetMediationSdk().IsAdReady(SdkFormat(), _adId); }

Task<AdResponse> AdMechanism::Load() {
  if (!IsSetup()) return RefuseWithoutId();
  if (IsReady()) return CompletedTask(AdResponse::Success);
  // A second call during a load joins it and makes no new SDK call.
  return _pendingLoad ? _pendingLoad->GetTask() : Begin(_pendingLoad, &AdMechanism::LoadAdFromSdk);
}

Task<AdResponse> AdMechanism::Display() {
  if (!IsSetup()) return RefuseWithoutId();
  if (!IsReady()) return Refuse(AD_STATUS::FAILURE_RETRYABLE, "Ad is not ready");
  if (_pendingDisplay) return _pendingDisplay->GetTask();

  // The ad is ready, so an old load has no more use. If it stayed, the next Load would join it
  // instead of asking the SDK for a new ad.
  _pendingLoad.reset();
  return Begin(_pendingDisplay, &AdMechanism::DisplayFromSdk);
}

// Both callers make sure that the slot is empty. As the SDK call comes first, an exception from it
// leaves no completion behind that later calls would join.
Task<AdResponse> AdMechanism::Begin(Pending& pending, void (AdMechanism::*callSdk)()) {
  (this->*callSdk)();  // its callbacks are posted, so none comes before the next line
  return pending.emplace().GetTask();
}

void AdMechanism::LoadAdFromSdk() {
  Sdk::GetMediationSdk().LoadAd(SdkFormat(), _adId);
  _sdkAnalytics->LoadTriggeredEvent(_adType);
}

void AdMechanism::DisplayFromSdk() {
  Sdk::GetMediationSdk().ShowAd(SdkFormat(), _adId);
  _sdkAnalytics->DisplayTriggeredEvent(_adType);
}

void AdMechanism::CompleteAndClear(Pending& pending, const AdResponse& response) {
  // The slot is emptied before the result is set, because that can resume a caller who loads or
  // displays again and must find it free. An event without a waiting request finds the slot empty
  // and changes nothing.
  if (const Pending taken = std::exchange(pending, {})) taken->SetResult(response);
}

AdResponse AdMechanism::ResponseOf(const Sdk::AdInfo& ad, AD_STATUS status) {
  Log::Info("[ApplovinMAX] Status: " + EnumName(status));
  AdResponse response = Describe(ad);
  response.status = status;
  return response;
}

void AdMechanism::OnCallback(const Sdk::AdCallback& callback) {
  using enum Sdk::AdCallback::Kind;
  switch (callback.kind) {
    case Loaded: return OnLoadedEvent(callback.ad);
    case LoadFailed: return OnFailedToLoadEvent(callback.error);
    case Displayed: return OnDisplayedEvent(callback.ad);
    case DisplayFailed: return OnFailedToDisplayEvent(callback.error, callback.ad);
    case Clicked: return OnClickedEvent(callback.ad);
    case Hidden: return OnDismissedEvent(callback.ad);
    case RevenuePaid: return OnPaidEvent(callback.ad);
    case ReceivedReward: return OnRewardedEvent(callback.ad);
  }
}

void AdMechanism::OnLoadedEvent(const Sdk::AdInfo& ad) {
  const AdResponse response = ResponseOf(ad, AD_STATUS::SUCCESS);
  // A later Load therefore asks IsReady again, and does not get the result of this load.
  CompleteAndClear(_pendingLoad, response);  // the ad may expire, and must then be loaded again
  _sdkAnalytics->OnLoadSuccessEvent(_adType, response.ToDictionary(true));
}

void AdMechanism::OnFailedToLoadEvent(const Sdk::AdErrorInfo& error) {
  const AdResponse response = Describe(error);
  CompleteAndClear(_pendingLoad, response);
  TarnLog::Warning(Ads::kLogId, response.ToString());
  _sdkAnalytics->OnLoadFailedEvent(_adType, response.ToDictionary(true));
}

void AdMechanism::OnDisplayedEvent(const Sdk::AdInfo& ad) {
  OnDisplayed();
  _sdkAnalytics->OnDisplayStartedEvent(_adType, Describe(ad).ToDictionary(true));
}

// The caller gets the error alone, while the analytics also get what is known about the ad.
void AdMechanism::OnFailedToDisplayEvent(const Sdk::AdErrorInfo& error, const Sdk::AdInfo& ad) {
  const AdResponse response = Describe(error);
  ValueMap fields = response.ToDictionary(true);
  for (const auto& [key, value] : Describe(ad).ToDictionary(true)) {
    // What the error already gave stays; the ad only fills gaps, such as the network name, which
    // the error does not carry.
    if (fields[key].IsNull()) fields.Set(key, value);
  }
  CompleteAndClear(_pendingDisplay, response);
  TarnLog::Warning(Ads::kLogId, _adId + " => " + error.message);
  _sdkAnalytics->OnDisplayFailedEvent(_adType, fields);
}

void AdMechanism::OnClickedEvent(const Sdk::AdInfo& ad) {
  OnClicked();
  _sdkAnalytics->OnDisplayClickedEvent(_adType, Describe(ad).ToDictionary(true));
}

void AdMechanism::OnDismissedEvent(const Sdk::AdInfo& ad) {
  // A dismissal starts out as plain SUCCESS; a reward arrives as a callback of its own.
  AdResponse response = ResponseOf(ad, AD_STATUS::SUCCESS);
  OnDismissed(response);
  _sdkAnalytics->OnDisplaySuccessEvent(_adType, response.ToDictionary(true));
}

void AdMechanism::OnPaidEvent(const Sdk::AdInfo& ad) {
  const AdResponse response = Describe(ad);
  // Tells the listeners of this ad, among them the one that AdTypeMechanism adds for each display.
  // A payment completes no pending request.
  TriggerOnAdPaid(response);
  _sdkAnalytics->OnDisplayPaidEvent(_adType, response.ToDictionary(true));
}

}  // namespace Tarnic::ApplovinMax
