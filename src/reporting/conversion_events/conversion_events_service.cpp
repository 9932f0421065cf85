/*
 * Counts the player's progress and triggers the conversion events whose thresholds it passes.
 * Days, levels, custom counters and finished ads all end in TriggerThresholdEvent, which keeps the
 * highest value of each counter in the local cache and triggers only what lies between the old
 * value and the new one. Events asked for by name bypass the counters and can be repeated. The
 * triggers use the references that AsyncInit fills in, so it must have succeeded before they are
 * called.
 */
#include "reporting/conversion_events/conversion_events_service.h"

#include <algorithm>
#include <map>

#include "ads/ads_service.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "reporting/missing_settings.h"

namespace Tarnic::ConversionEvents {

using Ads::AdsService;
using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using SessionTracker::SessionTrackerService;

Task<ServiceInitializationResponse> ConversionEventsService::AsyncInit() {
  _config = ConversionEventsConfig::Instance();
  if (!_config) co_return MissingSettings("ConversionEvents");
  _analytics = GetService<AnalyticsService>();
  _dataCache = GetService<DataCacheLocal>();
  _sessionTracker = GetService<SessionTrackerService>();

  // This needs the config and the services fetched above. After the start, days are checked again
  // only when a caller asks for it.
  TriggerDayReached();
  // The ad signals are reached through static functions rather than this object, so AddUnique
  // keeps a repeated start from counting an ad twice.
  AdsService::OnRewardedClosed().AddUnique(this, &ConversionEventsService::OnRewardedClosed);
  AdsService::OnInterstitialClosed().AddUnique(this, &ConversionEventsService::OnInterstitialClosed);
  co_return ServiceInitializationResponse::Success;
}

void ConversionEventsService::ResetService() {
  // Only the subscriptions go; the counters stay in the cache, and the next start continues from
  // them.
  AdsService::OnRewardedClosed().RemoveAll(this);
  AdsService::OnInterstitialClosed().RemoveAll(this);
}

ServiceTypeList ConversionEventsService::GetDependencyClasses() const {
  return {typeid(AdsService), typeid(AnalyticsService), typeid(DataCacheLocal), typeid(SessionTrackerService)};
}

void ConversionEventsService::TriggerDayReached() {
  TriggerThresholdEvent(_sessionTracker->GetDaysSinceInstall(), DAY_REACHED_KEY, _config->DaysReached,
                        "Days retention");
}

void ConversionEventsService::TriggerLevelReached(int level) {
  TriggerThresholdEvent(level, LEVEL_REACHED_KEY, _config->LevelsReached, "level reached");
}

void ConversionEventsService::TriggerCustomByName(std::string_view name) {
  if (name.empty()) return;
  // Of two events with the same name the first is triggered, and an unknown name is passed over
  // without a log entry.
  const auto event = std::ranges::find(_config->CustomEvents, name, &CustomConversionEvent::Name);
  if (event != _config->CustomEvents.end()) event->Trigger(*_analytics);
}

void ConversionEventsService::TriggerCustomerThresholdEvent(const std::string& context, int value) {
  const CustomThresholdConversionEvents* counter = _config->CustomThresholdEventsMap.Find(context);
  if (!counter) {
    return TarnLog::Error("Tried to trigger a custom threshold event with context " + context +
                          " but it was not found in the config");
  }
  // The prefix keeps a custom counter's cache key apart from the built-in ones, whatever context
  // the settings name.
  TriggerThresholdEvent(value, "ConversionEvents." + context, counter->Events, context);
}

void ConversionEventsService::TriggerThresholdEvent(int newValue, std::string_view counterKey,
                                                    const ThresholdEvents& events, std::string_view context) {
  const int oldValue = _dataCache->GetInt(counterKey);
  if (oldValue >= newValue) return;
  // The counter is stored before anything is sent, so a send that fails is not repeated by a later
  // call with the same value.
  _dataCache->SetInt(counterKey, newValue);

  // The map puts thresholds in ascending order and keeps the first event listed for each. Going
  // from 2 to 5 with thresholds 5, 3, 3 and 2 triggers the first 3, then the 5; the 2 was dealt
  // with earlier.
  std::map<int, const ThresholdConversionEvent*> firstOfEachValue;
  for (const ThresholdConversionEvent& event : events) {
    if (event.Threshold > oldValue && event.Threshold <= newValue)
      firstOfEachValue.try_emplace(event.Threshold, &event);
  }
  for (const auto& [value, event] : firstOfEachValue) event->Trigger(*_analytics, context);
}

void ConversionEventsService::CountOneMore(std::string_view counterKey, const ThresholdEvents& events,
                                           std::string_view context) {
  // Adding in 64 bits avoids overflow. At the largest int the count stays the same, which
  // TriggerThresholdEvent treats as no progress.
  const int count = SaturatingCast<int>(std::int64_t{_dataCache->GetInt(counterKey)} + 1);
  // TriggerThresholdEvent compares with the cached count and stores the new one itself, so storing
  // it here first would suppress the events.
  TriggerThresholdEvent(count, counterKey, events, context);
}

void ConversionEventsService::OnRewardedClosed(const std::string& /*location*/, const Ads::AdResponse& response) {
  if (response.status != Ads::AD_STATUS::SUCCESS_REWARD) return;
  CountOneMore(REWARDED_SEEN_KEY, _config->RewardedVideosSeen, "RV seen");
}

void ConversionEventsService::OnInterstitialClosed(const std::string& /*location*/, const Ads::AdResponse& response) {
  if (!Ads::IsSuccess(response.status)) return;
  CountOneMore(INTERSTITIAL_SEEN_KEY, _config->InterstitialsSeen, "FS seen");
}

}  // namespace Tarnic::ConversionEvents
