/*
 * Subscribes to the analytics hub during start-up and keeps what it raises, so that tests can
 * query it afterwards. Events pile up in one list in the order raised, whatever their kind, while
 * user properties hold just the latest set.
 */
#include "support/analytics/analytics_recorder.h"

#include <stdexcept>

#include "framework/services/services_manager.h"

namespace Testing {

using namespace Tarnic;
using namespace Tarnic::Analytics;

namespace {

AnalyticsRecorder::Parameters ParametersOf(const AnalyticsObject& item) {
  AnalyticsRecorder::Parameters parameters;
  for (const AnalyticsAttribute& parameter : item.Parameters()) {
    // A parameter without a value is kept as an empty text, so a test can still see its key; a
    // repeated key keeps its last value.
    parameters[parameter.Key()] = parameter.Value().value_or("");
  }
  return parameters;
}

}  // namespace

Task<ServiceInitializationResponse> AnalyticsRecorder::AsyncInit() {
  const Ref<AnalyticsService> hub = GetService<AnalyticsService>();
  hub->OnEvent.AddUnique(this, &AnalyticsRecorder::Record);
  hub->OnAdRevenue.AddUnique(this, &AnalyticsRecorder::Record);
  hub->OnConversionEvent.AddUnique(this, &AnalyticsRecorder::Record);
  hub->OnUserProperty.AddUnique(this, &AnalyticsRecorder::RecordProperties);
  co_return ServiceInitializationResponse::Success;
}

// `AsyncInit` fetches the hub, so it is declared as a dependency here.
ServiceTypeList AnalyticsRecorder::GetDependencyClasses() const { return {typeid(AnalyticsService)}; }

std::vector<std::string> AnalyticsRecorder::Names() const {
  std::vector<std::string> names;
  for (const Event& event : events) names.push_back(event.name);
  return names;
}

std::vector<AnalyticsRecorder::Event> AnalyticsRecorder::Named(std::string_view name) const {
  std::vector<Event> named = events;
  std::erase_if(named, [name](const Event& event) { return event.name != name; });
  return named;
}

// Events are appended as they come and `Named` keeps their order, so the last match is the latest.
AnalyticsRecorder::Event AnalyticsRecorder::Last(std::string_view name) const {
  const std::vector<Event> named = Named(name);
  if (named.empty()) throw std::runtime_error("No event named " + std::string(name) + " was raised.");
  return named.back();
}

void AnalyticsRecorder::Record(const UserEvent& event) {
  events.push_back({event.Key(), event.EventValue(), ParametersOf(event)});
}

void AnalyticsRecorder::RecordProperties(const UserProperties& properties) {
  // Replaces the earlier set without merging; the counter also reveals a push that changed
  // nothing.
  userProperties = ParametersOf(properties);
  ++userPropertyPushes;
}

}  // namespace Testing
