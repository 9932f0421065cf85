/*
 * Sends conversion events under their configured or derived names, and indexes the custom counters
 * by context when the settings have loaded.
 */
#include "reporting/conversion_events/conversion_events_config.h"

#include <fmt/format.h>

namespace Tarnic::ConversionEvents {

void ConversionEventKeys::Send(Analytics::AnalyticsService& analytics, const std::string& name) const {
  if (GetKey().empty()) return;
  analytics.SendConversionEvent(GetKey(), name, {{"event_name", name}, {"adjust_event_token", GetKey()}});
}

void ThresholdConversionEvent::Trigger(Analytics::AnalyticsService& analytics, std::string_view context) const {
  // With the context "RV seen" and a threshold of 5, an unnamed event goes out as "RV seen_5".
  Send(analytics, EventName.empty() ? fmt::format("{}_{}", context, Threshold) : EventName);
}

void ConversionEventsConfig::OnLoaded() {
  for (const auto& counter : CustomThresholdEvents) CustomThresholdEventsMap.Set(counter.Context, counter);
}

}  // namespace Tarnic::ConversionEvents
