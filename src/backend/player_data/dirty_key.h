#pragma once

#include <string>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::DataCacheNS {

/// A key whose value the back end has yet to get.
struct DirtyKey {
  /// Where the local store keeps the value.
  enum class Type { PLAYER_PREF_INT = 1, PLAYER_PREF_FLOAT = 2, FILE_STORAGE_STRING = 3, PLAYER_PREF_LONG = 4 };

  std::string key;
  Type type = Type::FILE_STORAGE_STRING;
  JSON_FIELDS(key, type)
};

}  // namespace Tarnic::DataCacheNS
