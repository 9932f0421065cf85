#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics_service.h"

namespace Testing {

/// A service that keeps what the hub raises, as a provider would get it. List it right after the hub.
class AnalyticsRecorder final : public Tarnic::Service, public Tarnic::IServiceWithDependencies {
 public:
  using Parameters = std::map<std::string, std::string>;
  struct Event {
    std::string name;
    float value = 0;
    Parameters parameters;
  };

  Engine::Task<Tarnic::ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] Tarnic::ServiceTypeList GetDependencyClasses() const override;

  [[nodiscard]] std::vector<std::string> Names() const;
  [[nodiscard]] std::vector<Event> Named(std::string_view name) const;
  /// The latest event of that name; throws when there is none.
  [[nodiscard]] Event Last(std::string_view name) const;

  /// User, ad revenue and conversion events, in the order raised.
  std::vector<Event> events;
  /// The latest set.
  Parameters userProperties;
  int userPropertyPushes = 0;

 private:
  void Record(const Tarnic::Analytics::UserEvent& event);
  void RecordProperties(const Tarnic::Analytics::UserProperties& properties);
};

}  // namespace Testing
