#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "local_backend/server/site.h"

/// The form-based API, "<base>/<entity>/<access>/<route>": its envelope, and the checks of who is asking.
namespace LocalBackend::FormApi {

/// `site.Url(kBase)` is the base URL of every client of this API.
inline constexpr std::string_view kBase = "/api";

/// `id` is the caller, as proved by the token or the signature.
using Route = std::function<Reply(Site&, const Request&, const std::string& id)>;

/// Adds the timestamp route and gives the game the salt, which is made on the first start.
void Install(Site& site);
void AddPlayerRoute(Site& site, std::string_view name, Route route);
void AddSignedRoute(Site& site, std::string_view name, Route route);

[[nodiscard]] Reply Success(Json data);
[[nodiscard]] Reply BadRequest(std::string_view message);

/// A new token for the player. The earlier ones, of other devices, stay valid.
[[nodiscard]] std::string IssueToken(Site& site, const std::string& playerId);
[[nodiscard]] std::optional<std::string> PlayerOfToken(Site& site, std::string_view token);

}  // namespace LocalBackend::FormApi
