#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/slot.h"

namespace Sdk {

/// The privacy options of the Audience Network, one of the networks behind the mediation SDK.
class AudienceNetworkSettings {
 public:
  struct Region {
    int country = 0;
    int state = 0;
  };

  virtual ~AudienceNetworkSettings() = default;

  virtual void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Region> region) = 0;
};

/// Only records the latest call.
class StandInAudienceNetworkSettings final : public AudienceNetworkSettings {
 public:
  void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Region> region) override {
    dataProcessingOptions = options;
    dataProcessingRegion = region;
  }

  std::optional<std::vector<std::string>> dataProcessingOptions;
  std::optional<Region> dataProcessingRegion;
};

/// The running program's, which here is the stand-in.
[[nodiscard]] inline AudienceNetworkSettings& GetAudienceNetworkSettings() {
  return Engine::Slot<StandInAudienceNetworkSettings>();
}

}  // namespace Sdk
