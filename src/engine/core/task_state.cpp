/*
 * Settles a task's outcome once and passes its waiting continuations to the main thread. Fail,
 * Cancel and TaskStateOf::Succeed all end in Complete, which stores the outcome and empties the
 * waiting list under one lock. Then takes the same lock, so a continuation is either in that list
 * or posted at once, and none slips between.
 */
#include "engine/core/task_state.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/threads.h"

namespace Engine {

TaskState::~TaskState() {
  if (_error && !_isErrorSeen) Log::Exception(_error);
}

std::exception_ptr TaskState::Error() {
  if (Status() != TaskStatus::Faulted) return nullptr;
  // Asking for the error counts as looking at it, which keeps the destructor from logging it.
  _isErrorSeen = true;
  return _error;
}

void TaskState::ThrowUnlessSucceeded() {
  switch (Status()) {
    case TaskStatus::Succeeded: return;
    case TaskStatus::Faulted: std::rethrow_exception(Error());
    case TaskStatus::Cancelled: throw TaskCancelled();
    case TaskStatus::Pending: throw std::logic_error("The task has no result yet.");
  }
}

bool TaskState::Fail(std::exception_ptr error) {
  try {
    // Rethrowing is the way to learn the type inside an exception_ptr.
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return Cancel();
  } catch (...) {
    return Complete(TaskStatus::Faulted, [&] { _error = error; });
  }
}

bool TaskState::Cancel() {
  return Complete(TaskStatus::Cancelled, [] {});
}

void TaskState::Then(std::function<void()> continuation) {
  const std::scoped_lock lock(_mutex);
  if (Status() == TaskStatus::Pending) {
    _continuations.push_back(std::move(continuation));
  } else {
    Post(std::move(continuation));
  }
}

bool TaskState::Complete(TaskStatus status, const std::function<void()>& store) {
  std::vector<std::function<void()>> continuations;
  {
    const std::scoped_lock lock(_mutex);
    if (Status() != TaskStatus::Pending) return false;
    // Stored before the release store below, so a thread that reads the finished status also sees
    // the value or error.
    store();
    _status.store(status, std::memory_order_release);
    continuations = std::exchange(_continuations, {});
  }
  for (auto& continuation : continuations) Post(std::move(continuation));
  return true;
}

}  // namespace Engine
