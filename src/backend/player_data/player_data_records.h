#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

// What travels to and from the player-data back end.

namespace Tarnic::DataCacheNS {

/// One value to write. Empty data deletes the key.
struct DataItem {
  std::string dataKey;
  std::string data;
  JSON_FIELDS(dataKey, data)
};

struct UpsertPlayerDataParams {
  std::string entityId;
  std::vector<DataItem> items;
  JSON_FIELDS(entityId, items)
};

struct UpsertPlayerDataResponse {
  int inserted_count = 0;
  int modified_count = 0;
  int deleted_count = 0;
  JSON_FIELDS(inserted_count, modified_count, deleted_count)
};

/// One value as the server keeps it.
struct StoredDataItem {
  [[nodiscard]] std::string ToString() const { return ToJsonText(*this); }

  std::string app_entity_id;
  std::string data_key;
  std::string user_id;
  std::string data;
  JSON_FIELDS(app_entity_id, data_key, user_id, data)
};

struct GetPlayerDataResponse {
  [[nodiscard]] std::string ToString() const;

  /// Nothing for a reply that has no list, which is not an empty account.
  std::optional<std::vector<StoredDataItem>> items;
  JSON_FIELDS(items)
};

struct DeletePlayerDataResponse {
  int deleted_count = 0;
  JSON_FIELDS(deleted_count)
};

}  // namespace Tarnic::DataCacheNS
