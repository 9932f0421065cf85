#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/player_data/player_data_records.h"

namespace Tarnic::DataCacheNS {

/// A change that the back end makes to a player's saved values, with the words to announce it in.
struct ServerPatch {
  std::string patchId;
  /// Patches apply in its ascending order.
  std::int64_t timestamp = 0;
  std::string titleKey;
  std::string titleFallback;
  std::string messageKey;
  std::string messageFallback;
  std::vector<DataItem> data;
  JSON_FIELDS(patchId, timestamp, titleKey, titleFallback, messageKey, messageFallback, data)
};

}  // namespace Tarnic::DataCacheNS
