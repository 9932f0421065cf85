/*
 * Calls the read, bulk write and bulk delete routes of the player-data back end with the player's
 * bearer token. Reading and deleting pass the application's entity id in the query, while writing
 * takes it from the caller's params.
 */
#include "backend/player_data/data_cache_api_client.h"

#include "backend/player_data/data_cache_online_config.h"
#include "framework/staff/tarnicer_checker.h"
#include "identity/application_id_settings.h"

namespace Tarnic::DataCacheNS {
namespace {

constexpr auto kAsPlayer = Networking::ApiV2::AuthenticationType::Player;

}  // namespace

// An empty result tells the controller that there is no back end to reach, and it then sends
// nothing.
std::string DataCacheAPIClient::BaseUrl() {
  const Ref<DataCacheOnlineConfig> config = DataCacheOnlineConfig::Instance();
  return Networking::Url::Trim(TarnicerChecker::IsTarnicer() ? config->UrlDataStorageDev : config->UrlDataStorage);
}

std::string DataCacheAPIClient::EntityId() { return AppId::ApplicationIdSettings::Instance()->EntityId(); }

Task<GetPlayerDataResponse> DataCacheAPIClient::GetPlayerData() {
  const HttpFields query{{"stringifyDataContent", "true"}, {"entityId", EntityId()}};
  // Taken as plain Json, so that the shape of "items" can be tested before the conversion.
  const Json reply = co_await SendGetRequest<Json>(kAsPlayer, BaseUrl() + "/players-data", query);
  // Lenient reading would take anything else under that name for an empty account.
  co_return reply["items"].IsArray() ? FromJson<GetPlayerDataResponse>(reply) : GetPlayerDataResponse();
}

Task<UpsertPlayerDataResponse> DataCacheAPIClient::UpsertPlayerData(const UpsertPlayerDataParams& params) {
  // The params become text before the task is returned, so they need not outlive this call.
  return SendJsonPostRequest<UpsertPlayerDataResponse>(kAsPlayer, BaseUrl() + "/players-data/bulk", ToJsonText(params));
}

Task<DeletePlayerDataResponse> DataCacheAPIClient::DeletePlayerData() {
  return SendDeleteRequest<DeletePlayerDataResponse>(kAsPlayer, BaseUrl() + "/players-data/bulk",
                                                     HttpFields{{"entityId", EntityId()}});
}

}  // namespace Tarnic::DataCacheNS
