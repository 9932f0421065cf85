#include "local_backend/routes/routes.h"

namespace LocalBackend {
namespace {

/// The game's clocks read only the header, but take an empty body for a failure.
Reply TellTime(const Site& site, const Request& /*request*/) {
  const std::string date = site.Now().ToHttpDate();
  Reply reply = Reply::OfText(date);
  reply.headers.Set("Date", date);
  return reply;
}

}  // namespace

void AddTimeRoutes(Site& site) {
  const std::string url = site.Url("/clock");
  site.Get("/clock", TellTime);
  site.OverlaySettings("TarnicServices/Core/OnlineDate",
                       Json::Object{{"onlineCheckUrl", url}, {"_serviceUpdateState", "AUTOMATIC"}});
  site.OverlaySettings("Vantoly/OnlineClock", Json::Object{{"serverAddress", url}});
}

}  // namespace LocalBackend
