#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/value.h"
#include "framework/services/services_manager.h"

namespace Tarnic::ServicesManagerNS {

/// The initializer's way to analytics, which is itself one of the services that it starts.
class IStartUpAnalytics {
 public:
  virtual ~IStartUpAnalytics() = default;

  /// Whether the analytics hub has started.
  [[nodiscard]] virtual bool IsAvailable() = 0;
  /// Sends the event with the value 1.
  virtual void SendEvent(std::string_view eventName, const ValueMap& parameters) = 0;
};

/// Tells analytics and the support mail how the start-up went.
namespace StartUpReport {

/// Call before the initializer is created. Without one, analytics counts as unavailable.
void SetAnalytics(std::unique_ptr<IStartUpAnalytics> analytics);

void SendAnalytics(ServicesLocatorStatus outcome, float durationSeconds);
void SendReset();
[[nodiscard]] std::string Describe();

}  // namespace StartUpReport
}  // namespace Tarnic::ServicesManagerNS
