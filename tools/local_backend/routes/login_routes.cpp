#include "local_backend/routes/form_api.h"
#include "local_backend/routes/routes.h"

// "aliases.json" maps each alias to the player who first attached it.

namespace LocalBackend {
namespace {

Reply Admit(Site& site, const std::string& playerId) {
  return FormApi::Success(Json::Object{{"id", playerId}, {"token", FormApi::IssueToken(site, playerId)}});
}

Reply LogIn(Site& site, const Request& /*request*/, const std::string& id) { return Admit(site, id); }

/// An alias that is already taken moves the caller onto its account.
Reply SetUpAlias(Site& site, const Request& request, const std::string& playerId) {
  const std::string alias = request.Field("alias");
  if (alias.empty()) return FormApi::BadRequest("There is no alias.");

  Json& owner = site.State("aliases").Member(alias);
  if (owner.IsNull()) owner = playerId;
  return Admit(site, owner.AsString());
}

}  // namespace

void AddLoginRoutes(Site& site) {
  FormApi::Install(site);
  FormApi::AddSignedRoute(site, "player/login", LogIn);
  FormApi::AddPlayerRoute(site, "alias/setup", SetUpAlias);

  const std::string url = site.Url(FormApi::kBase);
  site.OverlaySettings("TarnicServices/AccountProgression/TarnLogin",
                       Json::Object{{"_baseUrl", url}, {"_devBaseUrl", url}, {"_tarnicAuthAtInit", true}});
}

}  // namespace LocalBackend
