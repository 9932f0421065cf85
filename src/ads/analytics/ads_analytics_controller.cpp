/*
 * Turns each step of an ad's load or display into an analytics event. The step methods differ
 * mainly in the key, status, action and extra values they hand to AdsEvent, which gets the
 * parameters from GetContextParameters. That method also keeps the two maps of start times, so a
 * display must report its request, and a load its start, before later steps can carry a duration.
 * Successful displays are counted per format as well, and the counts go to the local cache.
 */
#include "ads/analytics/ads_analytics_controller.h"

#include "engine/core/time.h"
#include "engine/data/text.h"
#include "framework/extensions/dictionary_extensions.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Ads {
namespace {

using enum STATUS;
using enum ACTION;

// The result goes into event names and parameters, so renaming a member of STATUS, ACTION or
// AD_TYPE changes what is reported. NOT_READY, for instance, is sent as "not_ready".
std::string LowerName(NamedEnum auto member) { return Text::ToLower(EnumName(member)); }

}  // namespace

AdsAnalyticsController::AdsAnalyticsController(Ref<Analytics::AnalyticsService> analytics,
                                               Ref<DataCacheLocalNS::DataCacheLocal> dataCache)
    : _analytics(std::move(analytics)), _dataCache(std::move(dataCache)) {
  if (const auto stored = _dataCache->GetDictionary<AD_TYPE, int>(CACHE_KEY)) _adCounts = *stored;
  // Gives a zero to the formats that the stored counts lack, so each of the three has an entry
  // even on a first run.
  for (const AD_TYPE adType : {AD_TYPE::INTERSTITIAL, AD_TYPE::REWARDED, AD_TYPE::BANNER}) _adCounts.TryAdd(adType, 0);
}

void AdsAnalyticsController::SpammingDisplayAd(const AdFunnel& funnel, int nbSpams) {
  AdsEvent("spamming display", SPAMMING, DISPLAY, funnel, {{"nb_spams", nbSpams}});
}

void AdsAnalyticsController::RequestDisplayAd(const AdFunnel& funnel) {
  AdsEvent("request display", REQUEST, DISPLAY, funnel);
}

void AdsAnalyticsController::ShouldDisplayAd(const AdFunnel& funnel) {
  AdsEvent("should display", SHOULD, DISPLAY, funnel);
}

void AdsAnalyticsController::ReadyDisplayAd(const AdFunnel& funnel) {
  AdsEvent("ready display", READY, DISPLAY, funnel);
}

void AdsAnalyticsController::NotReadyDisplayAd(const AdFunnel& funnel, std::string_view error) {
  AdsEvent("not ready display", NOT_READY, DISPLAY, funnel, {{"error", error}});
}

void AdsAnalyticsController::StartLoadBeforeDisplayAd(const AdFunnel& funnel) {
  AdsEvent("start load before display", START_LOAD_BEFORE, DISPLAY, funnel);
}

void AdsAnalyticsController::FailedLoadBeforeDisplayAd(const AdFunnel& funnel, std::string_view error) {
  AdsEvent("failed load before display", FAILED_LOAD_BEFORE, DISPLAY, funnel, {{"error", error}});
}

void AdsAnalyticsController::SuccessLoadBeforeDisplayAd(const AdFunnel& funnel) {
  AdsEvent("success load before display", SUCCESS_LOAD_BEFORE, DISPLAY, funnel);
}

void AdsAnalyticsController::StartDisplayAd(const AdFunnel& funnel) {
  AdsEvent("start display", START, DISPLAY, funnel);
}

void AdsAnalyticsController::PaidDisplayAd(const AdFunnel& funnel, const AdResponse& paid) {
  // The funnel event carries the revenue narrowed to a float; the ad event below gets it as the
  // response holds it, with empty texts for the details that are absent.
  AdsEvent("paid display", PAID, DISPLAY, funnel, {}, static_cast<float>(paid.revenue));
  _analytics->SendAdEvent({.mediationName = paid.mediationName.value_or(""),
                           .revenue = paid.revenue,
                           .currency = paid.currency.value_or(""),
                           .networkName = paid.networkName.value_or(""),
                           .adUnitIdentifier = paid.adUnitIdentifier.value_or(""),
                           .placement = paid.placement.value_or("")},
                          GetContextParameters(PAID, DISPLAY, funnel, {}));
}

void AdsAnalyticsController::SuccessDisplayAd(const AdFunnel& funnel) {
  // A reference into the map, so the new count is already in place when Save writes the map below.
  int& count = _adCounts[funnel.adType];
  // The sum is made in 64 bits because adding 1 to a full int would overflow. A count of
  // 2147483647 stays there instead of turning negative.
  count = SaturatingCast<int>(std::int64_t{count} + 1);
  _analytics->SetUserProperty(LowerName(funnel.adType) + " count", count);
  // The event's value is the count including this display: the third rewarded success sends 3.
  AdsEvent("success display", SUCCESS, DISPLAY, funnel, {}, static_cast<float>(count));
  Save();
}

void AdsAnalyticsController::FailedDisplayAd(const AdFunnel& funnel, const std::optional<std::string>& error) {
  AdsEvent("failed display", FAILED, DISPLAY, funnel, {{"error", error}});
}

void AdsAnalyticsController::SkippedDisplayAd(const AdFunnel& funnel) {
  AdsEvent("skipped display", SKIPPED, DISPLAY, funnel);
}

void AdsAnalyticsController::GotRewardForDisplayAd(const AdFunnel& funnel) {
  AdsEvent("got reward for display", GOT_REWARD, DISPLAY, funnel);
}

void AdsAnalyticsController::ForcedRewardForDisplayAd(const AdFunnel& funnel) {
  AdsEvent("forced reward for display", FORCED_REWARD, DISPLAY, funnel);
}

void AdsAnalyticsController::DisplayWaitingForRewardPopup(const AdFunnel& funnel) {
  AdsEvent("display waiting for reward popup while display", DISPLAY_REWARD_WAITING_POPUP, DISPLAY, funnel);
}

void AdsAnalyticsController::DisplayClaimRewardButton(const AdFunnel& funnel) {
  AdsEvent("display claim reward button while display", DISPLAY_CLAIM_REWARD_BUTTON, DISPLAY, funnel);
}

void AdsAnalyticsController::GetRewardButtonClick(const AdFunnel& funnel) {
  AdsEvent("get reward button click while display", FORCED_REWARD_CLICKED, DISPLAY, funnel);
}

void AdsAnalyticsController::CloseWaitingForRewardPopup(const AdFunnel& funnel) {
  AdsEvent("close waiting reward popup for display", CLOSE_REWARD_WAITING_POPUP, DISPLAY, funnel);
}

void AdsAnalyticsController::StartLoadAd(const AdFunnel& funnel) { AdsEvent("start load", START, LOAD, funnel); }

void AdsAnalyticsController::RetryLoadAd(const AdFunnel& funnel, int attemptIndex) {
  AdsEvent("retry load", RETRY, LOAD, funnel, {{"index", attemptIndex}});
}

void AdsAnalyticsController::FailedLoadAd(const AdFunnel& funnel, const std::optional<std::string>& error,
                                          float durationSeconds) {
  // Seconds become milliseconds here, so 1.5 is sent as 1500. The "duration" entry that
  // GetContextParameters adds stays in seconds.
  AdsEvent("failed load", FAILED, LOAD, funnel, {{"error", error}, {"response time", durationSeconds * 1000}});
}

void AdsAnalyticsController::SuccessLoadAd(const AdFunnel& funnel, float durationSeconds) {
  AdsEvent("success load", SUCCESS, LOAD, funnel, {{"response time", durationSeconds * 1000}});
}

void AdsAnalyticsController::RemoveLock(const Analytics::AnalyticsService::Lock& lock) {
  // With an empty reference to the service there is nothing to give the lock back to, and the call
  // does nothing.
  if (_analytics) _analytics->RemoveLock(lock);
}

void AdsAnalyticsController::Save() { _dataCache->SetDictionary(CACHE_KEY, _adCounts); }

void AdsAnalyticsController::AdsEvent(std::string_view key, STATUS status, ACTION action, const AdFunnel& funnel,
                                      const ValueMap& own, float value) {
  // The format closes the event's name: a loaded rewarded ad sends "success load rewarded".
  _analytics->SendEvent(fmt::format("{} {}", key, LowerName(funnel.adType)), value,
                        GetContextParameters(status, action, funnel, own));
}

ValueMap AdsAnalyticsController::GetContextParameters(STATUS status, ACTION action, const AdFunnel& funnel,
                                                      const ValueMap& own) {
  // Loads and displays keep separate clocks, so a funnel id found in both maps does not mix their
  // times.
  auto& startTimes = action == LOAD ? _startLoadTime : _startDisplayTime;
  // A load's clock begins at START, a display's at REQUEST. The START of a display therefore
  // leaves its clock running, and "start display" tells how long the player waited since the
  // request. Reporting the opening step again under the same id restarts the clock.
  if (status == (action == LOAD ? START : REQUEST)) startTimes[funnel.funnelId] = Time::Real();
  const auto start = startTimes.find(funnel.funnelId);
  // A display requested at 100.0 that succeeds at 130.5 reports 30.5. The duration is -1 when the
  // funnel's opening step was not reported.
  const float duration = start == startTimes.end() ? -1 : static_cast<float>(Time::Real() - start->second);

  ValueMap parameters{{"ad_event_status", LowerName(status)},
                      {"ad_event_action", LowerName(action)},
                      {"ad_type", LowerName(funnel.adType)},
                      {"funnel_id", funnel.funnelId},
                      {"duration", duration}};
  if (!funnel.location.empty()) parameters.Set("location", funnel.location);

  // Works on a copy, as the context is shared by the funnel's copies: merging into it would carry
  // one event's own values, such as an error, into the later events. The pointer must not be null.
  ValueMap details = *funnel.context;
  // The flag lets the event's own values win over the context; the merge into the standard
  // parameters below goes without it.
  DictionaryExtensions::Add(details, own, true);
  DictionaryExtensions::Add(parameters, details);
  return parameters;
}

}  // namespace Tarnic::Ads
