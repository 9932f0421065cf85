#pragma once

#include "backend/player_data/data_cache.h"
#include "clocks/dates/date_service.h"

/// Older releases kept the player's activity in three separate keys.
namespace Tarnic::SessionTracker::GroupPlayerActivityPatch {

/// Builds the activity record from those keys, which stay, unless the record exists.
void Execute(DataCacheNS::DataCache& dataCache, DateUtilities::ADateService& clock);

}  // namespace Tarnic::SessionTracker::GroupPlayerActivityPatch
