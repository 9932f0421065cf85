/*
 * Answers GET requests for JSON files that all sit in one state document, keyed by their paths.
 * AddRemoteSettingsRoutes fills that document when it is still null, registers ServeFile and
 * points the game's settings at the address. Each reply is made anew from the document: the file
 * is dumped, the folder's address is put in, and the result is hashed for the ETag. The first
 * content reaches the disk with the next Site::SaveState.
 */
#include <fmt/format.h>

#include "engine/data/text.h"
#include "local_backend/routes/routes.h"

// "remote_settings.json" holds the served files by their paths, the same for every application. In them "$FILES" stands
// for the address of their folder, which changes with the port.

namespace LocalBackend {
namespace {

/// One baseline, and an A/B test that takes half of the players and changes nothing that they can see.
constexpr std::string_view kFirstFiles = R"({
  "segmentation.json": {
    "baselines": [{
      "baselineId": "default",
      "segmentFilter": {"environments": ["prod", "dev"], "platforms": ["android", "ios"], "countries": []},
      "priority": 0,
      "configs": [{"moduleId": "launch_heartbeat", "moduleConfigId": "every_minute", "moduleConfigRevision": 1}],
      "url": "$FILES/baselines/default.json"
    }],
    "abTests": [{
      "abTestId": "heartbeat",
      "name": "Heartbeat interval",
      "status": "live",
      "segmentFilter": {"environments": ["prod"], "platforms": ["android"], "countries": []},
      "affectedPopulationRate": 50,
      "groups": [{
        "groupId": "control",
        "name": "Every minute",
        "weight": 1,
        "configs": [{"moduleId": "launch_heartbeat", "moduleConfigId": "every_minute", "moduleConfigRevision": 1}],
        "url": "$FILES/baselines/default.json"
      }, {
        "groupId": "quick",
        "name": "Twice a minute",
        "weight": 1,
        "configs": [{"moduleId": "launch_heartbeat", "moduleConfigId": "twice_a_minute", "moduleConfigRevision": 1}],
        "url": "$FILES/ab_tests/heartbeat/quick.json"
      }]
    }]
  },
  "baselines/default.json": {"launch_heartbeat": {"secondsBetweenHeartbeats": 60}},
  "ab_tests/heartbeat/quick.json": {"launch_heartbeat": {"secondsBetweenHeartbeats": 30}}
})";

// For "/remote-settings/app1/baselines/default.json" the wildcards are "app1" and
// "baselines/default.json". The first only goes into the address; the second picks the file.
Reply ServeFile(Site& site, const Request& request) {
  const std::string& entityId = request.wildcards[0];
  const Json& file = site.State("remote_settings")[request.wildcards[1]];
  if (file.IsNull()) return Reply::OfError(HttpStatus::kNotFound, "There is no such file.");

  const std::string folderUrl = site.Url("/remote-settings/" + Engine::Text::EscapeUrl(entityId));
  Reply reply = Reply::OfJson(file);
  reply.body = Engine::Text::Replace(reply.body, "$FILES", folderUrl);

  // Hashed after the replacement, so a new port gives a new tag. The inner quotes belong to the
  // ETag syntax.
  const std::string etag = fmt::format(R"("{:x}")", std::hash<std::string>()(reply.body));
  // This drops the body and the content type, so the ETag is set afterwards, to go out with a 304
  // as well.
  if (request.Header("If-None-Match") == etag) reply = {.status = HttpStatus::kNotModified};
  reply.headers.Set("ETag", etag);
  return reply;
}

}  // namespace

void AddRemoteSettingsRoutes(Site& site) {
  // The reference leads into the site, so the assignment fills the kept document itself. One that
  // has content already is left as it is.
  if (Json& files = site.State("remote_settings"); files.IsNull()) files = Json::Parse(kFirstFiles);

  site.Get("/remote-settings/*/**", ServeFile);
  site.OverlaySettings("TarnicServices/LiveOps/RemoteSettings",
                       Json::Object{{"baseUrl", site.Url("/remote-settings")}});
}

}  // namespace LocalBackend
