/*
 * Runs the steps that all ad formats share, and leaves the calls to the provider to virtual
 * methods. A load goes through the back-off, which calls AttemptToLoadAd until the provider
 * reports an ad as ready. A display goes from SafelyDisplayAd to DisplayAd, which asks
 * ShouldDisplay, loads an ad if none is ready, shows it and reports the outcome. The copies of a
 * funnel share one context map, so what a step adds to it is there for the later events of the
 * same display.
 */
#include "ads/mechanisms/ad_type_mechanism.h"

#include <cmath>

#include "engine/core/task_combinators.h"
#include "engine/core/time.h"
#include "engine/data/guid.h"
#include "engine/platform/platform.h"
#include "framework/extensions/dictionary_extensions.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::Ads {
namespace {

using ExpBackOff::AsyncResult;

// Counted from the last accepted request, not from the last repeated one.
constexpr double kSpamSeconds = 2;
/// A provider may need a moment after its load to report the ad as ready.
constexpr Wait kLoadSettling = RealSeconds(0.1);

// Rounds to the nearest millisecond: 0.0016 seconds become 2, where a plain cast would give 1.
int RoundedMilliseconds(float seconds) { return SaturatingCast<int>(std::nearbyint(seconds * 1000)); }

/// Holds an analytics lock for as long as it lives, however its display ends.
class HeldLock {
 public:
  explicit HeldLock(AdsAnalyticsController& analytics) : _analytics(analytics), _lock(analytics.AddLock()) {}
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  ~HeldLock() {
    // The reference is empty when the controller has gone before the display ended, and then there
    // is no lock left to remove.
    if (AdsAnalyticsController* analytics = _analytics.Get()) analytics->RemoveLock(_lock);
  }

 private:
  Ref<AdsAnalyticsController> _analytics;
  Analytics::AnalyticsService::Lock _lock;
};

}  // namespace

AdTypeMechanism::AdTypeMechanism(AD_TYPE selfType, const Links& links, const LoadingConfig& loading)
    : _adsManager(links.adsManager),
      _analytics(links.analytics),
      _providerInstance(links.provider),
      _gameTimer(links.gameTimer),
      _selfType(selfType),
      _loadingBackOff([this](std::string loopId, int index) { return AttemptToLoadAd(std::move(loopId), index); },
                      RoundedMilliseconds(loading.initialTimeToWaitInSeconds),
                      RoundedMilliseconds(loading.maximumTimeToWaitInSeconds), loading.multiplier,
                      RoundedMilliseconds(loading.timeoutDelayInSeconds), std::string(kLogId),
                      loading.maximumRepetition) {}

Task<AD_STATUS> AdTypeMechanism::LoadAd() {
  const bool hasLoaded = co_await _loadingBackOff.Start();
  co_return hasLoaded ? AD_STATUS::SUCCESS : AD_STATUS::FAILURE_DEFINITE;
}

// One attempt of the back-off. The provider's readiness decides the result, not its response: a
// load that answers success but leaves no ad ready is tried again.
Task<AsyncResult> AdTypeMechanism::AttemptToLoadAd(std::string loopId, int attemptIndex) {
  const AdFunnel funnel{.adType = _selfType, .funnelId = std::move(loopId)};
  // The start time is set by the first attempt alone, so the durations reported below cover all
  // attempts so far, with the waits between them.
  if (attemptIndex == 0) {
    _startLoadTime = PlayTime();
    _analytics->StartLoadAd(funnel);
  }
  _analytics->RetryLoadAd(funnel, attemptIndex);

  AdResponse response;
  try {
    response = co_await LoadFromProvider();
    co_await kLoadSettling;
    RefreshIsAdLoaded();
  } catch (...) {
    response = Failed(std::current_exception());
    // The exception may have come before the refresh, so the flag could still hold the value of an
    // earlier load.
    _isAdLoaded = false;
  }

  ValueMap& parameters = *funnel.context = response.ToDictionary(true);
  parameters.Set("retry", attemptIndex);
  // The back-off has moved on when its index differs from this attempt's. If attempt 1 answers
  // while the index is already 2, it is reported as timed out.
  parameters.Set("timed_out", _loadingBackOff.RepetitionIndex() != attemptIndex);
  parameters.Set("load_status_discrepancy", _isAdLoaded != IsSuccess(response.status));

  const float duration = PlayTime() - _startLoadTime;
  if (!_isAdLoaded) {
    _analytics->FailedLoadAd(funnel, response.errorMessage, duration);
    co_return AsyncResult::FAILED_RETRYABLE;
  }
  _analytics->SuccessLoadAd(funnel, duration);
  co_return AsyncResult::SUCCEEDED;
}

void AdTypeMechanism::RefreshIsAdLoaded() {
  // Cleared first, so that a provider that throws counts as having no ad.
  _isAdLoaded = false;
  Guarded([this] { _isAdLoaded = IsProviderAdLoaded(); });
}

Task<AdResponse> AdTypeMechanism::SafelyDisplayAd(AdRequest request) {
  const AdFunnel funnel{_selfType, request.funnelId.empty() ? Guid::New().ToDigits() : request.funnelId,
                        request.location, std::make_shared<ValueMap>(std::move(request.analyticsContext))};
  const double now = Time::Real();
  // With a request accepted at 10.0 seconds, those at 11.5 and 12.0 get its task and count as
  // spams 1 and 2, while one at 12.1 starts a new display. This holds for a refused request too:
  // its repeats share the refusal.
  if (_displayTask && now - _startDisplayTime <= kSpamSeconds) {
    _analytics->SpammingDisplayAd(funnel, ++_nbSpams);
    return *_displayTask;
  }

  _startDisplayTime = now;
  _nbSpams = 0;
  return _displayTask.emplace(DisplayAd(funnel));
}

// The context is completed before the first event, so that a refused request also reports the
// values that the pacing went by.
Task<AdResponse> AdTypeMechanism::DisplayAd(AdFunnel funnel) {
  *funnel.context = GetShouldDisplayContext(*funnel.context);
  _analytics->RequestDisplayAd(funnel);
  if (!ShouldDisplay()) co_return AdResponse::FailureRetryable;
  _analytics->ShouldDisplayAd(funnel);

  const AD_STATUS loadStatus = co_await LoadBeforeDisplay(funnel);
  if (!IsSuccess(loadStatus)) co_return {.status = loadStatus};

  _analytics->StartDisplayAd(funnel);
  const AdResponse response = co_await DisplayLoadedAd(funnel);
  ReportOutcome(funnel, response);
  co_return response;
}

Task<AD_STATUS> AdTypeMechanism::LoadBeforeDisplay(AdFunnel funnel) {
  RefreshIsAdLoaded();
  if (_isAdLoaded) {
    _analytics->ReadyDisplayAd(funnel);
    co_return AD_STATUS::SUCCESS;
  }

  // Started before the checks below, so that a later request may find an ad even when this one is
  // refused at once.
  const Task<AD_STATUS> load = LoadAd();  // goes on when this request gives up
  const float maxSeconds = Config().LoadingScreenMaxTime();
  // A maximum of 0 or less turns the waiting off.
  if (!GetPlatform().Device().isNetworkReachable || maxSeconds <= 0) {
    _analytics->NotReadyDisplayAd(funnel, "Not Loaded and won't load");
    co_return AD_STATUS::FAILURE_RETRYABLE;
  }

  _analytics->StartLoadBeforeDisplayAd(funnel);
  // WhenAny answers the index of the task that ended first: 0 is the load, 1 the delay.
  if (co_await WhenAny(load, Delay(WholeMilliseconds(std::trunc(maxSeconds)))) != 0) {
    _analytics->FailedLoadBeforeDisplayAd(funnel, "Timed Out");
    co_return AD_STATUS::FAILURE_RETRYABLE;
  }
  if (IsSuccess(load.Result())) {
    _analytics->SuccessLoadBeforeDisplayAd(funnel);
  } else {
    _analytics->FailedLoadBeforeDisplayAd(funnel, "Loading Failed");
  }
  // A load that used up its attempts gives FAILURE_DEFINITE, unlike the time-out above, after
  // which a retry makes sense.
  co_return load.Result();
}

Task<AdResponse> AdTypeMechanism::DisplayLoadedAd(AdFunnel funnel) {
  try {
    // The listener belongs to this display and not to the mechanism, which outlives it; otherwise
    // a later payment would also be reported with the funnels of earlier displays.
    const Owner paidListener;
    _providerInstance->GetAdMechanism(_selfType).OnAdPaid.Add(
        &paidListener, [this, funnel](const AdResponse& paid) { OnAdPaid(funnel, paid); });

    // A full-screen ad takes the focus. A banner does not, and its display may last as long as it shows.
    std::optional<HeldLock> lock;
    if (_selfType != AD_TYPE::BANNER) lock.emplace(*_analytics);
    // Awaited inside the try block, so that the listener and the lock last until the provider
    // answers and its exception becomes a response.
    co_return co_await DisplayAdFromProvider(funnel);
  } catch (...) {
    co_return Failed(std::current_exception());
  }
}

void AdTypeMechanism::OnAdPaid(const AdFunnel& funnel, const AdResponse& paid) {
  DictionaryExtensions::Add(*funnel.context, paid.ToDictionary(true));
  _analytics->PaidDisplayAd(funnel, paid);
  AdsService::TriggerOnAdPaid(_selfType, paid);
}

// Both kinds of success count as a display. For a rewarded ad they are then told apart:
// SUCCESS_REWARD means that the reward was earned, plain SUCCESS that the ad was skipped.
void AdTypeMechanism::ReportOutcome(const AdFunnel& funnel, const AdResponse& response) {
  DictionaryExtensions::Add(*funnel.context, response.ToDictionary(false));
  if (!IsSuccess(response.status)) return _analytics->FailedDisplayAd(funnel, response.errorMessage);

  _analytics->SuccessDisplayAd(funnel);
  if (_selfType != AD_TYPE::REWARDED) return;
  if (response.status == AD_STATUS::SUCCESS_REWARD) _analytics->GotRewardForDisplayAd(funnel);
  if (response.status == AD_STATUS::SUCCESS) _analytics->SkippedDisplayAd(funnel);
}

AdResponse AdTypeMechanism::Failed(const std::exception_ptr& error) {
  TarnLog::Exception(kLogId, error);
  return {.status = AD_STATUS::FAILURE_RETRYABLE, .errorMessage = MessageOf(error)};
}

}  // namespace Tarnic::Ads
