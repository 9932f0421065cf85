/*
 * Hands a request to the network thread and keeps its outcome, which completes the task once. A
 * refused request is already done when `Send` returns; otherwise the posted completion calls
 * `Finish`. That completion shares ownership, so a request that its sender has dropped still lives
 * until then.
 */
#include "engine/net/web_request.h"

#include "engine/core/runtime.h"
#include "engine/net/http_transfer.h"
#include "engine/net/network_thread.h"
#include "engine/platform/platform.h"

namespace Engine {

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request) {
  auto sent = std::make_shared<WebRequest>();
  sent->_url = request.url;

  const auto reach = GetPlatform().IsRealDevice() ? HttpReach::Anywhere : HttpReach::LoopbackOnly;
  if (auto refusal = HttpTransfer::Refusal(request, reach)) {
    sent->Finish({.result = HttpResult::ConnectionError, .error = std::move(*refusal)});
  } else {
    sent->_transferId = Slot<NetworkThread>().Start(
        std::move(request), reach, [sent](HttpResponse response) { sent->Finish(std::move(response)); });
  }
  return sent;
}

void WebRequest::Abort() {
  if (IsDone()) return;
  Finish({.result = HttpResult::ConnectionError, .error = "Request aborted"});
  if (Runtime::Exists()) Slot<NetworkThread>().Abort(_transferId);
}

void WebRequest::Finish(HttpResponse response) {
  // A reply may already be posted when `Abort` ends the request; the first outcome stays.
  if (IsDone()) return;
  // Stored before the task completes, so that whoever awaits it finds the response.
  _response = std::move(response);
  _done.SetResult();
}

Task<HttpResponse> SendHttp(HttpRequest request) {
  const std::shared_ptr<WebRequest> sent = WebRequest::Send(std::move(request));
  co_await sent->GetTask();
  co_return sent->Response();
}

}  // namespace Engine
