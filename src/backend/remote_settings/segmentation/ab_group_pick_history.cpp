/*
 * Keeps the player's A/B test rolls as one object in the data cache and answers which group
 * applies. Queries work on a copy that Get loads. A change reaches the cache only through Set,
 * which CleanByMarkingAsPast calls itself and Add does not. Entries are marked as passed rather
 * than removed, so a test stays known after its group stops applying.
 */
#include "backend/remote_settings/segmentation/ab_group_pick_history.h"

#include <algorithm>

#include "backend/player_data/data_cache.h"

namespace Tarnic::RemoteSettings {
namespace {

using DataCacheNS::DataCache;

/// The newest of the picks that qualify, or null.
template <class Picks, class Condition>
auto* FindNewest(Picks& picks, Condition qualifies) {
  decltype(picks.data()) newest = nullptr;
  for (auto& pick : picks) {
    // On equal timestamps the later entry wins: of 5, 9 and 9 the last is taken.
    if (qualifies(pick) && (!newest || pick.timestamp >= newest->timestamp)) newest = &pick;
  }
  return newest;
}

std::optional<AbGroupPick> CopyOf(const AbGroupPick* pick) { return pick ? std::optional(*pick) : std::nullopt; }

}  // namespace

AbGroupPickHistory AbGroupPickHistory::Get(DataCache& dataCache) {
  const auto stored = dataCache.GetObject<AbGroupPickHistory>(kCacheKey);
  return stored ? *stored : AbGroupPickHistory();
}

void AbGroupPickHistory::Set(DataCache& dataCache, const AbGroupPickHistory& history) {
  dataCache.SetObject(kCacheKey, history, /*saveOnline=*/true);
}

void AbGroupPickHistory::CleanByMarkingAsPastStatic(DataCache& dataCache, const AbGroupPick& pick) {
  Get(dataCache).CleanByMarkingAsPast(dataCache, pick);
}

std::optional<AbGroupPick> AbGroupPickHistory::GetPickedAbGroup() const {
  return CopyOf(FindNewest(abGroupPicks, [](const AbGroupPick& pick) { return pick.HasGroup() && !pick.isPassed; }));
}

std::optional<AbGroupPick> AbGroupPickHistory::GetLastAbGroup() const {
  return CopyOf(FindNewest(abGroupPicks, [](const AbGroupPick& pick) { return pick.HasGroup(); }));
}

// Passed entries and those with an empty group count too, which keeps such a test from being
// rolled again.
bool AbGroupPickHistory::Contains(std::string_view abTestId) const {
  return std::ranges::count(abGroupPicks, abTestId, &AbGroupPick::abTestId) > 0;
}

void AbGroupPickHistory::CleanByMarkingAsPast(DataCache& dataCache, const AbGroupPick& pick) {
  AbGroupPick* entry = FindNewest(abGroupPicks, [&pick](const AbGroupPick& other) {
    return other.abTestId == pick.abTestId && other.abGroupId == pick.abGroupId && !other.isPassed;
  });
  if (!entry) return;
  entry->SetAsPassed();
  // Writes the whole history, including entries added since it was loaded.
  Set(dataCache, *this);
}

}  // namespace Tarnic::RemoteSettings
