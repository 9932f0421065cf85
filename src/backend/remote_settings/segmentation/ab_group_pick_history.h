#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::DataCacheNS {
class DataCache;
}

namespace Tarnic::RemoteSettings {

/// The outcome of rolling the player for one A/B test.
struct AbGroupPick {
  std::string abTestId;
  /// Empty when the player was rolled out of the test.
  std::string abGroupId;
  /// The pick no longer applies.
  bool isPassed = false;
  /// Milliseconds since 1970 UTC by the online clock.
  std::int64_t timestamp = 0;

  [[nodiscard]] bool HasGroup() const { return !abGroupId.empty(); }
  void SetAsPassed() { isPassed = true; }

  bool operator==(const AbGroupPick&) const = default;
  JSON_FIELDS(abTestId, abGroupId, isPassed, timestamp)
};

/// Every roll that the player has been through. It is player data, so that a group follows them to another device.
struct AbGroupPickHistory {
  static constexpr std::string_view kCacheKey = "RemoteSettingsAbGroupPickHistory";

  std::vector<AbGroupPick> abGroupPicks;

  /// A copy of the stored history, or an empty one.
  [[nodiscard]] static AbGroupPickHistory Get(DataCacheNS::DataCache& dataCache);
  static void Set(DataCacheNS::DataCache& dataCache, const AbGroupPickHistory& history);
  static void CleanByMarkingAsPastStatic(DataCacheNS::DataCache& dataCache, const AbGroupPick& pick);

  /// The newest pick that has a group and still applies.
  [[nodiscard]] std::optional<AbGroupPick> GetPickedAbGroup() const;
  /// The newest pick that has a group, passed or not.
  [[nodiscard]] std::optional<AbGroupPick> GetLastAbGroup() const;
  [[nodiscard]] bool Contains(std::string_view abTestId) const;

  void Add(AbGroupPick pick) { abGroupPicks.push_back(std::move(pick)); }
  /// Marks the newest entry of that test and group that still applies, if there is one, and stores the history.
  void CleanByMarkingAsPast(DataCacheNS::DataCache& dataCache, const AbGroupPick& pick);

  JSON_FIELDS(abGroupPicks)
};

}  // namespace Tarnic::RemoteSettings
