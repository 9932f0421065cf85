/*
 * Wraps routes in the checks and the envelope that the form-based API shares. A signed route
 * proves the caller by a salted hash of the id and a recent timestamp, and a player route by a
 * token from `IssueToken`. Either way the route itself receives an id that has been checked. The
 * salt and the tokens are kept in the site's state, so both survive a restart.
 */
#include "local_backend/routes/form_api.h"

#include <fmt/format.h>

#include "engine/data/bcrypt.h"
#include "engine/data/guid.h"
#include "engine/data/numbers.h"

namespace LocalBackend::FormApi {
namespace {

using namespace Engine;

// These numbers are sent to the game as they are, so they must not be renumbered.
enum class Status { Reload = 0, Success = 1, Retry = 2, AuthRequired = 4, IdRequired = 5 };

constexpr std::int64_t kSignatureLifeSeconds = 300;

std::string Pattern(std::string_view access, std::string_view name) {
  return fmt::format("{}/*/{}/{}", kBase, access, name);
}

Reply Failure(int httpStatus, Status status, std::string_view message) {
  const Json error = Json::Object{{"code", httpStatus}, {"httpStatus", httpStatus}, {"message", message}};
  return Reply::OfJson(Json::Object{{"status", static_cast<int>(status)}, {"errors", Json::Array{error}}}, httpStatus);
}

std::string Salt(Site& site) {
  // Must stay the same once made: the game signs with the copy in its overlay, and
  // `AddSignedRoute` hashes with this one.
  Json& salt = site.State("secrets").Member("salt");
  if (salt.IsNull()) salt = Bcrypt::NewSalt();
  return salt.AsString();
}

bool IsFresh(const Site& site, std::string_view timestamp) {
  const std::int64_t now = site.Now().ToUnixSeconds();
  const auto signedAt = ParseNumber<std::int64_t>(timestamp);
  // At now = 1,000 the stamps 700 to 1,000 pass. One from the future fails, as does text that is
  // not a number.
  return signedAt && *signedAt <= now && *signedAt >= now - kSignatureLifeSeconds;
}

}  // namespace

void Install(Site& site) {
  site.OverlaySettings("TarnicServices/Core/TarnApi", Json::Object{{"salt", Salt(site)}});
  // Lets the game sign with this back end's time, which may be simulated and far from its own.
  site.Post(Pattern("public", "timestamp"), [](const Site& asked, const Request&) {
    return Success(Json::Object{{"timestamp", asked.Now().ToUnixSeconds()}});
  });
}

void AddPlayerRoute(Site& site, std::string_view name, Route route) {
  site.Post(Pattern("player", name), [route = std::move(route)](Site& asked, const Request& request) {
    const auto player = PlayerOfToken(asked, request.Field("token"));
    if (!player) return Failure(HttpStatus::kUnauthorized, Status::AuthRequired, "The token is not valid.");
    return route(asked, request, *player);
  });
}

void AddSignedRoute(Site& site, std::string_view name, Route route) {
  site.Post(Pattern("signed", name), [route = std::move(route)](Site& asked, const Request& request) {
    const std::string id = request.Field("id");
    const std::string timestamp = request.Field("timestamp");
    if (id.empty()) return Failure(HttpStatus::kBadRequest, Status::IdRequired, "There is no id.");
    if (!IsFresh(asked, timestamp)) return Failure(HttpStatus::kUnauthorized, Status::Retry, "The timestamp is stale.");
    // The same salt and text give the same hash, so it is worked out again and compared. Bcrypt is
    // slow by design, and the cheap checks above spare it.
    if (Bcrypt::Hash(id + timestamp, Salt(asked)) != request.Field("signature")) {
      return Failure(HttpStatus::kUnauthorized, Status::AuthRequired, "The signature is wrong.");
    }
    return route(asked, request, id);
  });
}

Reply Success(Json data) {
  return Reply::OfJson(Json::Object{{"status", static_cast<int>(Status::Success)}, {"data", std::move(data)}});
}

Reply BadRequest(std::string_view message) { return Failure(HttpStatus::kBadRequest, Status::Reload, message); }

std::string IssueToken(Site& site, const std::string& playerId) {
  std::string token = Guid::New().ToDigits();
  // Keyed by token and not by player, which is why a new one leaves the others in place.
  site.State("tokens").Set(token, playerId);
  return token;
}

std::optional<std::string> PlayerOfToken(Site& site, std::string_view token) {
  const Json& player = site.State("tokens")[token];
  return player.IsString() ? std::optional(player.AsString()) : std::nullopt;
}

}  // namespace LocalBackend::FormApi
