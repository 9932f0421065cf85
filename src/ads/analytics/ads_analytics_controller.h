#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_response.h"
#include "analytics/analytics_service.h"

namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::Ads {

enum class STATUS {
  SPAMMING,
  REQUEST,
  SHOULD,
  READY,
  NOT_READY,
  START_LOAD_BEFORE,
  FAILED_LOAD_BEFORE,
  SUCCESS_LOAD_BEFORE,
  START,
  RETRY,
  FAILED,
  PAID,
  SUCCESS,
  SKIPPED,
  GOT_REWARD,
  FORCED_REWARD,
  FORCED_REWARD_CLICKED,
  DISPLAY_REWARD_WAITING_POPUP,
  DISPLAY_CLAIM_REWARD_BUTTON,
  CLOSE_REWARD_WAITING_POPUP
};
ENUM_NAMES(STATUS, SPAMMING, REQUEST, SHOULD, READY, NOT_READY, START_LOAD_BEFORE, FAILED_LOAD_BEFORE,
           SUCCESS_LOAD_BEFORE, START, RETRY, FAILED, PAID, SUCCESS, SKIPPED, GOT_REWARD, FORCED_REWARD,
           FORCED_REWARD_CLICKED, DISPLAY_REWARD_WAITING_POPUP, DISPLAY_CLAIM_REWARD_BUTTON, CLOSE_REWARD_WAITING_POPUP)

enum class ACTION { DISPLAY, LOAD };
ENUM_NAMES(ACTION, DISPLAY, LOAD)

/// One display or one load loop, as its events describe it. Copies share the context, which grows as a display goes on
/// and lasts until the last of its screens has closed.
struct AdFunnel {
  AD_TYPE adType{};
  std::string funnelId;
  /// Empty for a load.
  std::string location;
  std::shared_ptr<ValueMap> context = std::make_shared<ValueMap>();
};

/// Reports every step of the loads and displays, and counts the successful displays for life.
class AdsAnalyticsController final : public Owner {
 public:
  static constexpr std::string_view CACHE_KEY = "ADS_EVENTS_COUNT";

  AdsAnalyticsController(Ref<Analytics::AnalyticsService> analytics, Ref<DataCacheLocalNS::DataCacheLocal> dataCache);

  void SpammingDisplayAd(const AdFunnel& funnel, int nbSpams);
  void RequestDisplayAd(const AdFunnel& funnel);
  void ShouldDisplayAd(const AdFunnel& funnel);
  void ReadyDisplayAd(const AdFunnel& funnel);
  void NotReadyDisplayAd(const AdFunnel& funnel, std::string_view error);
  void StartLoadBeforeDisplayAd(const AdFunnel& funnel);
  void FailedLoadBeforeDisplayAd(const AdFunnel& funnel, std::string_view error);
  void SuccessLoadBeforeDisplayAd(const AdFunnel& funnel);
  void StartDisplayAd(const AdFunnel& funnel);
  /// Also hands the revenue to the hub.
  void PaidDisplayAd(const AdFunnel& funnel, const AdResponse& paid);
  void SuccessDisplayAd(const AdFunnel& funnel);
  void FailedDisplayAd(const AdFunnel& funnel, const std::optional<std::string>& error);
  void SkippedDisplayAd(const AdFunnel& funnel);
  void GotRewardForDisplayAd(const AdFunnel& funnel);
  void ForcedRewardForDisplayAd(const AdFunnel& funnel);

  void DisplayWaitingForRewardPopup(const AdFunnel& funnel);
  void DisplayClaimRewardButton(const AdFunnel& funnel);
  void GetRewardButtonClick(const AdFunnel& funnel);
  void CloseWaitingForRewardPopup(const AdFunnel& funnel);

  void StartLoadAd(const AdFunnel& funnel);
  void RetryLoadAd(const AdFunnel& funnel, int attemptIndex);
  void FailedLoadAd(const AdFunnel& funnel, const std::optional<std::string>& error, float durationSeconds);
  void SuccessLoadAd(const AdFunnel& funnel, float durationSeconds);

  [[nodiscard]] Analytics::AnalyticsService::Lock AddLock() { return _analytics->AddLock(); }
  void RemoveLock(const Analytics::AnalyticsService::Lock& lock);
  void Save();

 private:
  /// `own` replaces entries of the funnel's context.
  void AdsEvent(std::string_view key, STATUS status, ACTION action, const AdFunnel& funnel, const ValueMap& own = {},
                float value = Analytics::DEFAULT_VALUE);
  [[nodiscard]] ValueMap GetContextParameters(STATUS status, ACTION action, const AdFunnel& funnel,
                                              const ValueMap& own);

  Ref<Analytics::AnalyticsService> _analytics;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  OrderedMap<AD_TYPE, int> _adCounts;
  // When each funnel began, in real seconds.
  std::map<std::string, double> _startDisplayTime;
  std::map<std::string, double> _startLoadTime;
};

}  // namespace Tarnic::Ads
