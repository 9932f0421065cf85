/*
 * Renders a player-data reply as text for reading, with nothing after the label when it has no
 * list.
 */
#include "backend/player_data/player_data_records.h"

#include "engine/core/type_name.h"
#include "framework/extensions/array_extension.h"

namespace Tarnic::DataCacheNS {

std::string GetPlayerDataResponse::ToString() const {
  return DottedTypeName(typeid(*this)) + "\nItems: " + (items ? ArrayExtension::GetString(*items) : "");
}

}  // namespace Tarnic::DataCacheNS
