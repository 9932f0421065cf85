#pragma once

#include <coroutine>
#include <memory>

#include "engine/core/coroutine.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"

namespace Engine {

/// A frame-stepped coroutine that nobody has to wait for. Calling it runs its first step at once.
///
/// A component's routines end when its object is deactivated, and do not start on an inactive one. An exception is
/// logged and ends that routine only. `co_await Other()` nests a routine: stopping either ends both.
class Routine {
 public:
  class promise_type;

  Routine() = default;

  [[nodiscard]] bool IsRunning() const;
  void Stop() const;

  class Awaiter;
  [[nodiscard]] Awaiter operator co_await() const;

 private:
  std::weak_ptr<Coroutine> _coroutine;
  TaskCompletionSource<> _end;
};

class Routine::Awaiter {
 public:
  explicit Awaiter(Routine nested) : _nested(std::move(nested)) {}
  Awaiter(const Awaiter&) = delete;
  Awaiter& operator=(const Awaiter&) = delete;
  ~Awaiter() { _nested.Stop(); }

  [[nodiscard]] bool await_ready() const { return _nested._end.IsDone() || _nested._coroutine.expired(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) const {
    _nested._end.GetTask().operator co_await().await_suspend(awaiter);
  }
  void await_resume() const {
    if (_nested._end.GetTask().IsCancelled()) throw TaskCancelled();
  }

 private:
  Routine _nested;
};

class Routine::promise_type : public OwnedPromise {
 public:
  template <class... Parameters>
  explicit promise_type(const Parameters&... parameters) : OwnedPromise(parameters...) {}
  ~promise_type() { _routine._end.Cancel(); }

  Routine get_return_object();
  void return_void() const { _routine._end.SetResult(); }
  void unhandled_exception() const;

 private:
  Routine _routine;
};

}  // namespace Engine
