/*
 * Answers a device's requests from a script instead of from the real routes, so that a fuzz input
 * can play the back end. Serve stores the script and restarts the device with settings that lead
 * here; ReplyTo then looks up each request. The script is shared between the two under a mutex.
 */
#include "fuzz/scripted_server.h"

#include "engine/data/text.h"
#include "engine/io/files.h"
#include "local_backend/routes/routes.h"

namespace Fuzz {

using namespace Engine;
using namespace LocalBackend;

std::string TextOf(const Json& node) { return node.IsString() ? node.AsString() : node.Dump(); }

ScriptedServer& ScriptedServer::Instance() {
  static ScriptedServer server;
  return server;
}

const Json& ScriptedServer::SoundScript() {
  static const Json script = Json::Parse(Files::Read(VANTOLY_FUZZ_INPUTS "/replies/sound.json").value_or(""));
  return script;
}

// The site is built from the folder and the server's address, so both must be declared before it.
ScriptedServer::ScriptedServer() : _site(_folder.Path(), _server.Url(), std::chrono::system_clock::now) {
  _site.State("secrets").Set("salt", "$2a$04$......................");  // the cheapest to sign with
  AddAllRoutes(_site);                                                  // only for the settings that they write
  _server.Serve([this](const Request& request) { return HttpServer::Answer{ReplyTo(request)}; });
}

void ScriptedServer::Serve(Testing::TestDevice& device, Json script) {
  {
    // The lock is released before the restart, because requests sent during it need the same lock
    // in ReplyTo.
    const std::scoped_lock lock(_mutex);
    _script = std::move(script);
  }
  device.config.settingsDirs.insert(device.config.settingsDirs.begin(), _site.SettingsDir());
  device.Restart();
}

Reply ScriptedServer::ReplyTo(const Request& request) {
  const std::scoped_lock lock(_mutex);
  for (const auto& [pathEnd, scripted] : _script.Members()) {
    // Keys are tried in the order Members gives them, and the first that matches wins.
    if (!request.path.ends_with(pathEnd)) continue;
    // The client would wait on after a status below 200.
    return {.status = std::clamp(scripted["status"].AsInt(), HttpStatus::kOk, 599),
            .body = Text::Replace(TextOf(scripted["body"]), "$SERVER", _server.Url()),
            .headers = {{"Date", scripted["date"].AsString()}, {"ETag", scripted["etag"].AsString()}}};
  }
  return {.status = HttpStatus::kNotFound};
}

}  // namespace Fuzz
