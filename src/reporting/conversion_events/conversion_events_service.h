#pragma once

#include <string>
#include <string_view>

#include "ads/ad_response.h"
#include "reporting/conversion_events/conversion_events_config.h"
#include "storage/data_cache_local.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Tarnic::ConversionEvents {

/// Turns the player's milestones into conversion events. It counts days and ads itself; the game reports the rest.
/// Each value of a counter is sent at most once for an installation.
class ConversionEventsService final : public Service, public IServiceWithDependencies {
 public:
  // Each holds the highest value of its counter that has been dealt with.
  static constexpr std::string_view LEVEL_REACHED_KEY = "Adjust_levelReachedKey";
  static constexpr std::string_view DAY_REACHED_KEY = "Adjust_dayReachedKey";
  static constexpr std::string_view REWARDED_SEEN_KEY = "Adjust_rewardedSeenKey";
  static constexpr std::string_view INTERSTITIAL_SEEN_KEY = "Adjust_interstitialSeenKey";

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  void TriggerDayReached();
  void TriggerLevelReached(int level);
  void TriggerCustomByName(std::string_view name);
  void TriggerCustomerThresholdEvent(const std::string& context, int value);

 private:
  /// Moves a counter up, and sends the events of the values that it passes, lowest first.
  void TriggerThresholdEvent(int newValue, std::string_view counterKey, const ThresholdEvents& events,
                             std::string_view context);
  void CountOneMore(std::string_view counterKey, const ThresholdEvents& events, std::string_view context);
  void OnRewardedClosed(const std::string& location, const Ads::AdResponse& response);
  void OnInterstitialClosed(const std::string& location, const Ads::AdResponse& response);

  Ref<ConversionEventsConfig> _config;
  Ref<Analytics::AnalyticsService> _analytics;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  Ref<SessionTracker::SessionTrackerService> _sessionTracker;
};

}  // namespace Tarnic::ConversionEvents
