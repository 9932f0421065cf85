/*
 * Checks a player's consent answers and appends them to that player's history, through a route
 * that needs a player token, and points both of the game's consent addresses here.
 */
#include "engine/data/json_fields.h"
#include "local_backend/routes/form_api.h"
#include "local_backend/routes/routes.h"

// "consent.json" lists each player's consent records, oldest first.

namespace LocalBackend {
namespace {

struct UserConsent {
  std::vector<std::string> keys;
  std::vector<int> values;
  JSON_FIELDS(keys, values)
};

constexpr const char* kRecordFields[] = {"gdpr_provider", "notice_version", "notice_id", "lat_user",
                                         "answer_date",   "language",       "tcf_string"};

Reply SetConsent(Site& site, const Request& request, const std::string& playerId) {
  const auto consent = Engine::TryFromJsonText<UserConsent>(request.Field("user_consent"));
  // Keys and values are paired by position, so unequal lengths would make the loop below read past
  // the values.
  if (!consent || consent->keys.empty() || consent->keys.size() != consent->values.size()) {
    return FormApi::BadRequest("user_consent needs keys, and a value for each.");
  }

  Json record;
  for (std::size_t i = 0; i < consent->keys.size(); ++i) {
    // Keys ["ads", "stats"] with values [1, 0] become {"ads": 1, "stats": 0}.
    record.Member("user_consent").Set(consent->keys[i], consent->values[i]);
  }
  for (const char* field : kRecordFields) {
    // A field that was not sent stays out of the record, which keeps it distinct from one sent
    // empty.
    if (request.fields.Contains(field)) record.Set(field, request.Field(field));
  }
  site.State("consent").Member(playerId).Add(std::move(record));
  return FormApi::Success(Json::Object());
}

}  // namespace

void AddConsentRoutes(Site& site) {
  FormApi::AddPlayerRoute(site, "consent/set", SetConsent);

  const std::string url = site.Url(FormApi::kBase);
  site.OverlaySettings("TarnicServices/Core/ConsentAddresses", Json::Object{{"baseUrl", url}, {"devBaseUrl", url}});
}

}  // namespace LocalBackend
