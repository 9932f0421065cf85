#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

/// What awaiting a cancelled task throws. A coroutine that lets it out is cancelled in turn, without a log.
class TaskCancelled : public std::runtime_error {
 public:
  TaskCancelled() : std::runtime_error("A task was canceled.") {}
};

/// The outcome that a task's producer and its awaiters share. Any thread may complete it; the first outcome wins.
class TaskState {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  /// Logs an error that nobody looked at.
  ~TaskState();

  [[nodiscard]] TaskStatus Status() const { return _status.load(std::memory_order_acquire); }
  [[nodiscard]] std::exception_ptr Error();
  void ThrowUnlessSucceeded();

  /// A `TaskCancelled` cancels the task; any other error faults it.
  bool Fail(std::exception_ptr error);
  bool Cancel();
  /// Posts `continuation` to the main thread once the task is done.
  void Then(std::function<void()> continuation);

 protected:
  bool Complete(TaskStatus status, const std::function<void()>& store);

 private:
  std::mutex _mutex;
  std::atomic<TaskStatus> _status = TaskStatus::Pending;
  std::atomic<bool> _isErrorSeen = false;
  std::exception_ptr _error;
  std::vector<std::function<void()>> _continuations;
};

template <class T>
class TaskStateOf : public TaskState {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool Succeed(Stored value) {
    return Complete(TaskStatus::Succeeded, [&] { _value.emplace(std::move(value)); });
  }
  [[nodiscard]] T Result() {
    ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *_value;
  }

 private:
  std::optional<Stored> _value;
};

}  // namespace Engine
