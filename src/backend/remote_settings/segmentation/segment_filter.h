#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/remote_settings/segmentation/segment.h"

namespace Tarnic::RemoteSettings {

/// The players that a baseline or an A/B test is meant for. A list that the file leaves out counts as empty.
struct SegmentFilter {
  std::vector<std::string> environments;
  std::vector<std::string> platforms;
  /// Both inclusive; empty for no limit.
  std::string minVersion;
  std::string maxVersion;
  std::vector<std::string> countries;
  bool isCountriesWhitelist = false;

  /// Throws `std::invalid_argument` when it has to compare a version that is not two to four dotted numbers.
  [[nodiscard]] bool Matches(const Segment& segment) const;
  /// The environment's label; nothing for a filter of both production and development.
  [[nodiscard]] std::optional<std::string_view> GetEnvironmentType() const;
  /// For people: "Android | Prod | After 1.2 | FR & DE", or "All".
  [[nodiscard]] std::string Describe() const;

  JSON_FIELDS(environments, platforms, minVersion, maxVersion, countries, isCountriesWhitelist)
};

}  // namespace Tarnic::RemoteSettings
