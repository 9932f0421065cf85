#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/task_state.h"

namespace Engine {

template <class T>
class TaskPromise;

/// A task of any result type.
class AnyTask {
 public:
  [[nodiscard]] TaskStatus Status() const { return _state->Status(); }
  /// True once the task has succeeded, faulted or been cancelled.
  [[nodiscard]] bool IsDone() const { return Status() != TaskStatus::Pending; }
  [[nodiscard]] bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
  [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  [[nodiscard]] bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
  /// The error of a faulted task, else null. An error that is never read or awaited is logged.
  [[nodiscard]] std::exception_ptr Error() const { return _state->Error(); }

  /// Calls `callback` on the main thread once the task is done, however it ended, unless `owner` is gone by then.
  void OnDone(const Owner* owner, std::function<void()> callback) const;
  /// Lets the task run on with nobody waiting for it. A fault is logged.
  void Forget() const {}

  bool operator==(const AnyTask&) const = default;

 protected:
  explicit AnyTask(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
  void ResumeWhenDone(Coroutine& awaiter) const;

  std::shared_ptr<TaskState> _state;
};

/// Work that ends later with a value, an error or a cancellation. Copies share the one outcome.
///
/// A coroutine that returns a task starts at once and belongs to its owner: `*this` for a member of an `Owner`, a first
/// parameter of type `OwnedBy`, else the runtime. Awaiting a finished task goes straight on; otherwise awaiters resume
/// on the main thread, in order, never inside the call that completed the task. Coroutines start on the main thread.
template <class T = void>
class [[nodiscard]] Task : public AnyTask {
 public:
  using promise_type = TaskPromise<T>;

  explicit Task(std::shared_ptr<TaskStateOf<T>> state) : AnyTask(std::move(state)) {}

  /// The value of a finished task; throws its error or `TaskCancelled`.
  [[nodiscard]] T Result() const { return static_cast<TaskStateOf<T>&>(*_state).Result(); }

  [[nodiscard]] auto operator co_await() const { return Awaiter{*this}; }

 private:
  struct Awaiter {
    Task task;

    [[nodiscard]] bool await_ready() const { return task.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
      task.ResumeWhenDone(*awaiter.promise().GetCoroutine());
    }
    T await_resume() const { return task.Result(); }
  };
};

/// Completes a task by hand, from any thread. Copies share the task; only the first outcome counts.
template <class T = void>
class TaskCompletionSource {
 public:
  [[nodiscard]] Task<T> GetTask() const { return Task<T>(_state); }
  [[nodiscard]] bool IsDone() const { return _state->Status() != TaskStatus::Pending; }

  // Each keeps the state alive, since completing a task may be what frees its source.
  bool SetResult(TaskStateOf<T>::Stored value) const { return Keep()->Succeed(std::move(value)); }
  bool SetResult() const
    requires std::is_void_v<T>
  {
    return SetResult({});
  }
  bool SetError(std::exception_ptr error) const { return Keep()->Fail(std::move(error)); }
  bool Cancel() const { return Keep()->Cancel(); }

 private:
  [[nodiscard]] std::shared_ptr<TaskStateOf<T>> Keep() const { return _state; }

  std::shared_ptr<TaskStateOf<T>> _state = std::make_shared<TaskStateOf<T>>();
};

/// A task that has already succeeded.
template <class T>
Task<T> CompletedTask(T value) {
  const TaskCompletionSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}
Task<> CompletedTask();

/// The part of a task's promise that takes its `co_return`.
template <class T>
class TaskReturn {
 public:
  void return_value(T value) { _source.SetResult(std::move(value)); }

 protected:
  TaskCompletionSource<T> _source;
};

template <>
class TaskReturn<void> {
 public:
  void return_void() { _source.SetResult(); }

 protected:
  TaskCompletionSource<> _source;
};

template <class T>
class TaskPromise : public OwnedPromise, public TaskReturn<T> {
 public:
  template <class... Parameters>
  explicit TaskPromise(const Parameters&... parameters) : OwnedPromise(parameters...) {}
  ~TaskPromise() { this->_source.Cancel(); }

  Task<T> get_return_object() {
    Bind(std::coroutine_handle<TaskPromise>::from_promise(*this), Coroutine::Kind::Task);
    return this->_source.GetTask();
  }
  void unhandled_exception() { this->_source.SetError(std::current_exception()); }
};

}  // namespace Engine
