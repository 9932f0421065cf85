/*
 * Keeps texts by key for each player and application, and lets the game list, change or delete
 * them. `ForPlayer` does what the three routes have in common: it checks the bearer token, finds
 * the application and hands the route a `Shelf`. The routes then work directly on the kept state
 * through that shelf.
 */
#include <algorithm>

#include "local_backend/routes/form_api.h"
#include "local_backend/routes/routes.h"

// "player_data.json" is {player: {entity: {key: text}}}.

namespace LocalBackend {
namespace {

/// The values of one player in one application.
struct Shelf {
  std::string playerId;
  std::string entityId;
  // Refers into the site's state, so a shelf is good for one request only. A const shelf can still
  // change the values, since const does not reach through a reference.
  Json& values;
};

Site::Route ForPlayer(Reply (*route)(const Shelf&, const Json& body)) {
  return [route](Site& site, const Request& request) {
    const auto player = FormApi::PlayerOfToken(site, request.BearerToken());
    if (!player) return Reply::OfError(HttpStatus::kUnauthorized, "The token is not valid.");

    const Json body = Json::TryParse(request.body).value_or(Json());
    // The body has the first say, and the request's field serves those that have none, such as a
    // GET.
    const std::string entity = body["entityId"].AsString(request.Field("entityId"));
    if (entity.empty()) return Reply::OfError(HttpStatus::kBadRequest, "There is no entityId.");
    return route({*player, entity, site.State("player_data").Member(*player).Member(entity)}, body);
  };
}

Reply List(const Shelf& shelf, const Json& /*body*/) {
  // Starts as an array so that an empty shelf is listed as [] and not as null.
  Json items = Json::Array();
  for (const auto& [key, text] : shelf.values.Members()) {
    items.Add(Json::Object{
        {"app_entity_id", shelf.entityId}, {"data_key", key}, {"user_id", shelf.playerId}, {"data", text}});
  }
  return Reply::OfJson(Json::Object{{"items", items}});
}

Reply Upsert(const Shelf& shelf, const Json& body) {
  const Json& items = body["items"];
  const auto isItem = [](const Json& item) { return item["dataKey"].IsString() && item["data"].IsString(); };
  // Every item is checked before the first is stored, so a refused request changes nothing.
  if (!items.IsArray() || !std::ranges::all_of(items.Items(), isItem)) {
    return Reply::OfError(HttpStatus::kBadRequest, "Each of the items needs a dataKey and its data.");
  }

  int inserted = 0;
  int modified = 0;
  int deleted = 0;
  for (const Json& item : items.Items()) {
    const std::string key = item["dataKey"].AsString();
    // An empty text deletes its key, and counts only if the key was there. Items apply in order:
    // on an empty shelf, "a" set to "1" and then to "" gives one inserted and one deleted.
    if (item["data"].AsString().empty()) {
      if (shelf.values.Remove(key)) ++deleted;
    } else {
      // Has to come before `Set`, after which the key would always be found.
      ++(shelf.values.Contains(key) ? modified : inserted);
      shelf.values.Set(key, item["data"]);
    }
  }
  return Reply::OfJson(
      Json::Object{{"inserted_count", inserted}, {"modified_count", modified}, {"deleted_count", deleted}});
}

Reply DeleteAll(const Shelf& shelf, const Json& /*body*/) {
  // Empties the shelf and keeps the old values just long enough to count them.
  const Json deleted = std::exchange(shelf.values, Json::Object());
  return Reply::OfJson(Json::Object{{"deleted_count", deleted.Members().size()}});
}

}  // namespace

void AddPlayerDataRoutes(Site& site) {
  site.Get("/players-data", ForPlayer(List));
  site.Post("/players-data/bulk", ForPlayer(Upsert));
  site.Delete("/players-data/bulk", ForPlayer(DeleteAll));
  site.OverlaySettings(
      "TarnicServices/AccountProgression/OnlineDataCache",
      Json::Object{
          {"UrlDataStorage", site.Url()}, {"UrlDataStorageDev", site.Url()}, {"fetchOnlineDataAtStart", true}});
}

}  // namespace LocalBackend
