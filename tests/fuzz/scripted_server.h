#pragma once

#include <mutex>
#include <string>

#include "engine/data/json.h"
#include "local_backend/server/http_server.h"
#include "local_backend/server/site.h"
#include "support/engine/test_device.h"

namespace Fuzz {

/// A text as it stands, and any other node as JSON: so an input can nest a document where a text of one is expected.
[[nodiscard]] std::string TextOf(const Engine::Json& node);

/// A loopback server at the local back end's addresses, which answers from a script:
///
///     {"/clock": {"status": 200, "date": "...", "etag": "...", "body": ...}}
///
/// The first key that a request's path ends with gives the reply. In a body, "$SERVER" stands for the server's address.
class ScriptedServer {
 public:
  /// One serves all of a run's inputs, for making its keys takes long.
  [[nodiscard]] static ScriptedServer& Instance();
  /// The script of a back end in good order.
  [[nodiscard]] static const Engine::Json& SoundScript();

  /// Restarts the device with settings that point it here.
  void Serve(Testing::TestDevice& device, Engine::Json script);

 private:
  ScriptedServer();

  [[nodiscard]] LocalBackend::Reply ReplyTo(const LocalBackend::Request& request);

  std::mutex _mutex;  // guards the script
  Engine::Json _script;
  Testing::TempDir _folder;
  LocalBackend::HttpServer _server{0};
  LocalBackend::Site _site;
};

}  // namespace Fuzz
