#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/task.h"
#include "engine/net/http_message.h"

namespace Engine {

/// One HTTP(S) request. The transfer runs off the main thread, also in the background, and its outcome arrives on the
/// main thread. Nothing here throws: an empty or malformed address is a connection error at once, and so is any address
/// but a loopback one on a simulated device. Dropping the request does not abort it; shutting down does.
class WebRequest {
 public:
  [[nodiscard]] static std::shared_ptr<WebRequest> Send(HttpRequest request);

  /// Succeeds when the request ends, however it ends.
  [[nodiscard]] Task<> GetTask() const { return _done.GetTask(); }
  [[nodiscard]] bool IsDone() const { return _done.IsDone(); }
  /// Its result is `InProgress` until the request is done.
  [[nodiscard]] const HttpResponse& Response() const { return _response; }
  [[nodiscard]] const std::string& Url() const { return _url; }

  /// Ends the request now with the connection error "Request aborted", unless it is done.
  void Abort();

 private:
  void Finish(HttpResponse response);

  std::string _url;
  HttpResponse _response;
  TaskCompletionSource<> _done;
  std::uint64_t _transferId = 0;
};

/// Sends a request that nobody needs to abort, and answers its response.
Task<HttpResponse> SendHttp(HttpRequest request);

}  // namespace Engine
