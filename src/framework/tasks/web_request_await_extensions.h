#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/net/web_request.h"
#include "framework/prelude.h"

namespace Tarnic::Extensions {

/// Waits for a web request and answers it, however it ended: `auto done = co_await GetAwaiter(request);`.
class WebRequestAwaiter {
 public:
  explicit WebRequestAwaiter(std::shared_ptr<WebRequest> request) : _request(std::move(request)) {}

  [[nodiscard]] bool IsCompleted() const { return _request->IsDone(); }
  /// Calls `continuation` when the request is done, which may be at once, unless `owner` is gone by then.
  void OnCompleted(const Owner* owner, std::function<void()> continuation) const {
    if (IsCompleted()) return continuation();
    _request->GetTask().OnDone(owner, std::move(continuation));
  }
  [[nodiscard]] const std::shared_ptr<WebRequest>& GetResult() const { return _request; }

  [[nodiscard]] bool await_ready() const { return IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) const {
    _request->GetTask().operator co_await().await_suspend(awaiter);
  }
  std::shared_ptr<WebRequest> await_resume() const { return _request; }

 private:
  std::shared_ptr<WebRequest> _request;
};

namespace WebRequestAwaitExtensions {

[[nodiscard]] inline WebRequestAwaiter GetAwaiter(std::shared_ptr<WebRequest> request) {
  return WebRequestAwaiter(std::move(request));
}

}  // namespace WebRequestAwaitExtensions
}  // namespace Tarnic::Extensions
