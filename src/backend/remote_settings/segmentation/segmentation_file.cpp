/*
 * Picks the baseline and the A/B group that a player gets. Either choice looks first at what is
 * forced on the device and then at the file's own rules, which also take over when a forced id is
 * not found in an existing list. A baseline is chosen anew at each call, whereas a group is kept
 * through the history until its test no longer fits the player. Problems on the way are added to
 * the issues.
 */
#include "backend/remote_settings/segmentation/segmentation_file.h"

#include <algorithm>

#include "engine/data/numbers.h"
#include "engine/data/random.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::RemoteSettings {
namespace {

constexpr int kWholePopulation = 100;

template <class T>
const T* FindById(const std::vector<T>& items, std::string T::* idField, std::string_view id) {
  const auto found = std::ranges::find(items, id, idField);
  return found == items.end() ? nullptr : &*found;
}

const Baseline* FindBestBaseline(const std::vector<Baseline>& baselines, const Segment& segment) {
  const Baseline* best = nullptr;
  for (const Baseline& baseline : baselines) {
    // Comparing priorities first spares Matches for baselines that could not win. If priorities 1,
    // 3 and 3 all match, >= lets the second 3 replace the first.
    if ((!best || baseline.priority >= best->priority) && baseline.segmentFilter.Matches(segment)) best = &baseline;
  }
  return best;
}

AbGroupPick MakePick(std::string abTestId, std::string abGroupId, DateTime utcNow) {
  return {.abTestId = std::move(abTestId), .abGroupId = std::move(abGroupId), .timestamp = utcNow.ToUnixMilliseconds()};
}

}  // namespace

std::string Baseline::Name() const {
  return segmentFilter.GetEnvironmentType() == Environments::kTestLabel ? baselineTag : segmentFilter.Describe();
}

bool AbTest::IsOpenTo(const Segment& segment, DateTime utcNow) const {
  // Status comes first, so the filter's versions are not parsed for a test that is not live.
  return IsLive() && segmentFilter.Matches(segment) && (segment.IsNewUser || !onlyNewUsers) &&
         DateTime::Parse(launchDate).value_or(DateTime::Min()) <= utcNow;
}

const AbGroup* AbTest::DrawGroup() const {
  // 64 bits keep the sum of the weights from overflowing; it is clamped only for the call to
  // Range.
  std::int64_t totalWeight = 0;
  for (const AbGroup& group : groups) totalWeight += group.weight;

  std::int64_t draw = Random::Shared().Range(0, SaturatingCast<int>(totalWeight));
  for (const AbGroup& group : groups) {
    // With weights 50, 30 and 20, a draw of 60 leaves 10 and then -20, so the second group is
    // chosen. Testing for less than zero keeps a group of weight 0 from being drawn.
    draw -= group.weight;
    if (draw < 0) return &group;
  }
  return nullptr;
}

const Baseline* SegmentationFile::PickBaseline(const Baselines& baselines, const Segment& segment, Issues& issues) {
  const std::optional<std::string> forcedId = ForcedPick::BaselineId();
  if (forcedId) issues.emplace_back("FORCING_BASELINE");

  if (!baselines) {
    TarnLog::Error(kLogEmitter, forcedId ? "Cannot find Forced Baseline because this game has no Baselines."
                                         : "This game has no baseline setup. That's not normal.");
    issues.emplace_back(forcedId ? "FORCED_BASELINE_NOT_FOUND_NULL_BASELINES" : "BASELINE_NOT_FOUND_NULL_BASELINES");
    return nullptr;
  }
  if (forcedId) {
    if (const Baseline* forced = FindById(*baselines, &Baseline::baselineId, *forcedId)) return forced;
    issues.emplace_back("FORCED_BASELINE_NOT_FOUND");
  }
  return FindBestBaseline(*baselines, segment);
}

std::optional<AbGroupPick> SegmentationFile::PickAbGroup(DataCacheNS::DataCache& dataCache, DateTime utcNow,
                                                         AbGroupPickHistory& history, const Segment& segment,
                                                         Issues& issues) const {
  if (const auto forced = ForcedPick::AbGroup()) {
    issues.emplace_back("FORCING_AB_TEST");
    if (!abTests) {
      TarnLog::Error(kLogEmitter, "Cannot find Forced Ab Group because this game has no Ab Tests.");
      issues.emplace_back("FORCED_AB_TEST_NOT_FOUND_NULL_AB_TESTS");
      return std::nullopt;
    }
    // Forcing passes over status, segment and launch date; only the two ids have to exist.
    if (TryGetAbGroup(forced->abTestId, forced->abGroupId, /*ignoreStatus=*/true)) {
      return MakePick(forced->abTestId, forced->abGroupId, utcNow);
    }
    issues.emplace_back("FORCED_AB_TEST_NOT_FOUND");
  }

  std::optional<AbGroupPick> pick = history.GetPickedAbGroup();
  if (IsAbStillValid(pick, segment, issues)) return pick;
  // Marked before the roll, because GetPickedAbGroup would return it again next time if no test
  // took the player now. Its test stays in the history, so RollAbGroup skips it.
  if (pick) history.CleanByMarkingAsPast(dataCache, *pick);
  if (!abTests) return std::nullopt;

  pick = RollAbGroup(Random::Shared().Range(0, kWholePopulation), utcNow, history, segment);
  // Stored even when no test took the player, as the entries with an empty group have to last too.
  AbGroupPickHistory::Set(dataCache, history);
  return pick;
}

std::optional<AbGroupPick> SegmentationFile::RollAbGroup(int roll, DateTime utcNow, AbGroupPickHistory& history,
                                                         const Segment& segment) const {
  if (!abTests) return std::nullopt;

  std::optional<AbGroupPick> pick;
  std::int64_t remainder = roll;
  for (const AbTest& test : *abTests) {
    // Contains also sees what this loop has added, so a test id already entered is skipped if the
    // file repeats it.
    if (!test.IsOpenTo(segment, utcNow) || history.Contains(test.abTestId)) continue;

    // With open tests at 30 and 20, a roll of 40 leaves 10 and then -10, so the second takes the
    // player. A roll of 75 ends at 25, and neither does.
    remainder -= test.affectedPopulationRate;
    if (pick || remainder >= 0) {
      // The empty group records that the test passed the player over: GetPickedAbGroup ignores the
      // entry, but Contains finds it at later rolls.
      history.Add(MakePick(test.abTestId, "", utcNow));
    } else if (const AbGroup* group = test.DrawGroup()) {
      pick = MakePick(test.abTestId, group->groupId, utcNow);
      history.Add(*pick);
    }
  }
  return pick;
}

bool SegmentationFile::IsAbStillValid(const std::optional<AbGroupPick>& pick, const Segment& segment,
                                      Issues& issues) const {
  if (!pick || !abTests) return false;

  // Searched from the back, so of tests that share an id the last one decides.
  const auto test = std::ranges::find(abTests->rbegin(), abTests->rend(), pick->abTestId, &AbTest::abTestId);
  // Launch date and onlyNewUsers are not asked again, so a player who is no longer new keeps the
  // group.
  if (test != abTests->rend()) return test->segmentFilter.Matches(segment);
  issues.emplace_back("PICKED_AB_TEST_NOT_FOUND");
  return false;
}

const Baseline* SegmentationFile::TryGetBaseline(std::string_view baselineId) const {
  if (baselines) return FindById(*baselines, &Baseline::baselineId, baselineId);
  TarnLog::Error(kLogEmitter, "Cannot find this baseline because this game has no Baselines.");
  return nullptr;
}

std::optional<SegmentationFile::TestAndGroup> SegmentationFile::TryGetAbGroup(std::string_view abTestId,
                                                                              std::string_view abGroupId,
                                                                              bool ignoreStatus) const {
  if (!abTests) {
    TarnLog::Error(kLogEmitter, "Cannot find Ab Group because this game has no Ab Tests.");
    return std::nullopt;
  }
  for (const AbTest& test : *abTests) {
    if (test.abTestId != abTestId || !(ignoreStatus || test.IsLive())) continue;
    // If this test lacks the group, the search goes on to later tests with the same id.
    if (const AbGroup* group = FindById(test.groups, &AbGroup::groupId, abGroupId)) return TestAndGroup{&test, group};
  }
  return std::nullopt;
}

}  // namespace Tarnic::RemoteSettings
