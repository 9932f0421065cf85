#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/remote_settings/issues.h"
#include "backend/remote_settings/segmentation/ab_group_pick_history.h"
#include "backend/remote_settings/segmentation/forced_pick.h"
#include "backend/remote_settings/segmentation/module_config_tuple.h"
#include "backend/remote_settings/segmentation/segment_filter.h"
#include "engine/data/date_time.h"

namespace Tarnic::RemoteSettings {

/// The default configuration of a segment of players.
struct Baseline {
  std::string entityId;
  std::string baselineId;
  SegmentFilter segmentFilter;
  /// The highest wins, and of equals the last in the file.
  int priority = 0;
  std::vector<ModuleConfigTuple> configs;
  /// Of its document.
  std::string url;
  std::string baselineTag;
  std::string authorId;
  std::string releaseNote;

  /// For people: whom it serves or, for a test baseline, its tag.
  [[nodiscard]] std::string Name() const;

  JSON_FIELDS(entityId, baselineId, segmentFilter, priority, configs, url, baselineTag, authorId, releaseNote)
};

/// One alternative of an A/B test.
struct AbGroup {
  std::string groupId;
  std::string name;
  /// Its relative share of the test's players.
  int weight = 0;
  std::vector<ModuleConfigTuple> configs;
  /// Of its document.
  std::string url;

  JSON_FIELDS(groupId, name, weight, configs, url)
};

/// Alternative configurations for a share of a segment.
struct AbTest {
  std::string entityId;
  std::string abTestId;
  std::string name;
  bool onlyNewUsers = false;
  SegmentFilter segmentFilter;
  /// In percent of the players it may take.
  int affectedPopulationRate = 0;
  std::vector<AbGroup> groups;
  std::string status;
  std::string closedType;
  /// Any text that `DateTime::Parse` does not read sets no limit.
  std::string launchDate;

  [[nodiscard]] bool IsLive() const { return status == "live"; }
  /// Whether it takes players of that segment at that time.
  [[nodiscard]] bool IsOpenTo(const Segment& segment, DateTime utcNow) const;
  /// A group at random, by weight; null when none has any.
  [[nodiscard]] const AbGroup* DrawGroup() const;

  JSON_FIELDS(entityId, abTestId, name, onlyNewUsers, segmentFilter, affectedPopulationRate, groups, status, closedType,
              launchDate)
};

/// An application's baselines and A/B tests, and the rules that pick among them. Pointers in answers point into it.
struct SegmentationFile {
  using Baselines = std::optional<std::vector<Baseline>>;
  struct TestAndGroup {
    const AbTest* test;
    const AbGroup* group;
  };

  // An absent list is reported where it is needed; an empty one merely matches nobody.
  Baselines baselines;
  std::optional<std::vector<AbTest>> abTests;

  /// The forced baseline, else the best that matches, else null.
  [[nodiscard]] static const Baseline* PickBaseline(const Baselines& baselines, const Segment& segment, Issues& issues);
  [[nodiscard]] const Baseline* PickBaseline(const Segment& segment, Issues& issues) const {
    return PickBaseline(baselines, segment, issues);
  }

  /// The forced group, which leaves the history alone; else the player's group while it is valid; else a new roll.
  /// Stores the history that results.
  [[nodiscard]] std::optional<AbGroupPick> PickAbGroup(DataCacheNS::DataCache& dataCache, DateTime utcNow,
                                                       AbGroupPickHistory& history, const Segment& segment,
                                                       Issues& issues) const;
  /// The open tests that the history does not know share out 0 to 99 by their rates, in file order, and the one that
  /// `roll` falls in takes the player. All of them enter the history, so that none is rolled twice.
  [[nodiscard]] std::optional<AbGroupPick> RollAbGroup(int roll, DateTime utcNow, AbGroupPickHistory& history,
                                                       const Segment& segment) const;
  /// Whether the pick's test still matches the segment, whatever its status.
  [[nodiscard]] bool IsAbStillValid(const std::optional<AbGroupPick>& pick, const Segment& segment,
                                    Issues& issues) const;

  [[nodiscard]] const Baseline* TryGetBaseline(std::string_view baselineId) const;
  [[nodiscard]] std::optional<TestAndGroup> TryGetAbGroup(std::string_view abTestId, std::string_view abGroupId,
                                                          bool ignoreStatus) const;

  JSON_FIELDS(baselines, abTests)
};

}  // namespace Tarnic::RemoteSettings
