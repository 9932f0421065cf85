#pragma once

#include "framework/services/start_up_report.h"

namespace Tarnic::Loading {

/// Hands the launch's events to the analytics hub, and drops them while that has not started.
class LaunchAnalytics final : public IStartUpAnalytics {
 public:
  [[nodiscard]] bool IsAvailable() override;
  void SendEvent(std::string_view eventName, const ValueMap& parameters) override;
};

}  // namespace Tarnic::Loading
