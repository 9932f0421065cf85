#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics_service.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::ConversionEvents {

namespace Conversion_eventsVersion {
inline constexpr std::string_view Version = "3.0.0-preview-conversion-events.2";
}

/// An event's attribution token in each build. One without a token for this build is never sent.
struct ConversionEventKeys {
  [[nodiscard]] const std::string& GetKey() const { return AndroidKey; }
  void Send(Analytics::AnalyticsService& analytics, const std::string& name) const;

  std::string iOSKey;
  std::string AndroidKey;
  std::string ChinaKey;
  JSON_FIELDS(iOSKey, AndroidKey, ChinaKey)
};

/// Sent when a counter reaches the threshold.
struct ThresholdConversionEvent : ConversionEventKeys {
  void Trigger(Analytics::AnalyticsService& analytics, std::string_view context) const;

  /// Empty for "<context>_<threshold>".
  std::string EventName;
  int Threshold = 0;
  JSON_FIELDS_AFTER(ConversionEventKeys, EventName, Threshold)
};
using ThresholdEvents = std::vector<ThresholdConversionEvent>;

/// Sent whenever it is asked for by name.
struct CustomConversionEvent : ConversionEventKeys {
  void Trigger(Analytics::AnalyticsService& analytics) const { Send(analytics, Name); }

  std::string Name;
  JSON_FIELDS_AFTER(ConversionEventKeys, Name)
};

/// A named counter's events.
struct CustomThresholdConversionEvents {
  std::string Context;
  ThresholdEvents Events;
  JSON_FIELDS(Context, Events)
};

/// Which milestones count as conversions.
struct ConversionEventsConfig final : SettingsAsset {
  SETTINGS_ASSET(ConversionEventsConfig, "TarnicServices/Analytics", "ConversionEvents")

  void OnLoaded() override;

  ThresholdEvents LevelsReached;
  ThresholdEvents DaysReached;
  ThresholdEvents RewardedVideosSeen;
  ThresholdEvents InterstitialsSeen;
  std::vector<CustomConversionEvent> CustomEvents;
  std::vector<CustomThresholdConversionEvents> CustomThresholdEvents;
  JSON_FIELDS(LevelsReached, DaysReached, RewardedVideosSeen, InterstitialsSeen, CustomEvents, CustomThresholdEvents)

  /// By context; of two entries with the same one, the later.
  OrderedMap<std::string, CustomThresholdConversionEvents> CustomThresholdEventsMap;
};

}  // namespace Tarnic::ConversionEvents
