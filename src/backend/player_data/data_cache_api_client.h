#pragma once

#include <string>

#include "backend/networking/tarn_api_v2_client.h"
#include "backend/player_data/player_data_records.h"

namespace Tarnic::DataCacheNS {

/// The routes of the player-data back end, which keeps named texts for each player and application.
class DataCacheAPIClient final : public Networking::ApiV2::TarnApiV2Client {
 public:
  [[nodiscard]] static std::string BaseUrl();
  [[nodiscard]] static std::string EntityId();

  Task<GetPlayerDataResponse> GetPlayerData();
  Task<UpsertPlayerDataResponse> UpsertPlayerData(const UpsertPlayerDataParams& params);
  Task<DeletePlayerDataResponse> DeletePlayerData();
};

}  // namespace Tarnic::DataCacheNS
