#include "tracking/sessions/group_player_activity_patch.h"

#include "tracking/sessions/session_tracker_service.h"

namespace Tarnic::SessionTracker::GroupPlayerActivityPatch {

void Execute(DataCacheNS::DataCache& dataCache, DateUtilities::ADateService& clock) {
  constexpr std::string_view kKey = SessionTrackerService::PLAYER_ACTIVITY_CACHE_KEY;
  if (dataCache.HasDataKey(kKey)) return;

  PlayerActivity activity{.installDateTicks = clock.UtcNow().ToFileTimeUtc(),
                          .totalPlaytime = dataCache.GetFloat("TotalPlaytimeDataCache"),
                          .nbSessions = dataCache.GetInt("SessionNumberDataCache")};
  // An install date that cannot be read is logged, and today stands in for it.
  Guarded(
      [&] { activity.installDateTicks = dataCache.GetLong("DateUtilitiesInstallDate", activity.installDateTicks); });
  dataCache.SetObject(kKey, activity, /*saveOnline=*/true);
}

}  // namespace Tarnic::SessionTracker::GroupPlayerActivityPatch
