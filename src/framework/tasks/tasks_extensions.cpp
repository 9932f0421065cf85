/*
 * Watches background tasks for faults and polls conditions under a time limit. A watched task is
 * awaited by a detached coroutine on the main thread, which hands a fault to the handler. The
 * waits share one path: a loop alternates checks and pauses, and its task races a delay that
 * decides between the loop's answer and a time-out.
 */
#include "framework/tasks/tasks_extensions.h"

#include "engine/core/task_combinators.h"
#include "engine/core/threads.h"

namespace Tarnic::Extensions::TasksExtensions {
namespace {

Task<> Watch(AnyTask task, FaultHandler onError) {
  // Awaiting WhenAny instead of the task itself keeps a fault from being thrown here, so the
  // handler below can still run.
  co_await WhenAny(task);
  if (task.IsFaulted()) onError(task);
}

}  // namespace

void HandleBackgroundException(const AnyTask& task, FaultHandler onError) {
  if (task.IsSucceeded()) return;
  if (!onError) onError = LogTaskException;
  if (IsMainThread()) return Watch(task, std::move(onError)).Forget();
  // Both are captured by value because this call may return before the posted lambda runs.
  Post([task, onError] { Watch(task, onError).Forget(); });
}

void LogTaskException(const AnyTask& task) {
  if (task.IsFaulted()) return Log::Exception(task.Error());
  Log::Write(LogType::Exception, "Unknown background exception");
}

Task<RESPONSE_TYPE> WaitUntil(OwnedBy owner, Condition condition, int frequency, int timeout,
                              std::string timeoutMessage, CancellationToken cancellationToken) {
  // A time-out only stops the waiting: the polling goes on until the condition holds or its owner is gone.
  const auto polling = WaitUntilConditionIsTrue(owner, std::move(condition), frequency, cancellationToken);
  co_return co_await TimeoutCheck(polling, timeout, std::move(timeoutMessage));
}

Task<RESPONSE_TYPE> WaitWhile(OwnedBy owner, Condition condition, int frequency, int timeout,
                              std::string timeoutMessage, CancellationToken cancellationToken) {
  return WaitUntil(owner, std::not_fn(std::move(condition)), frequency, timeout, std::move(timeoutMessage),
                   std::move(cancellationToken));
}

Task<RESPONSE_TYPE> WaitUntilConditionIsTrue(OwnedBy, Condition condition, int frequency,
                                             CancellationToken cancellationToken) {
  // The condition comes before the token: one that already holds answers SUCCEED even when the
  // token is cancelled.
  while (!condition()) {
    if (cancellationToken.IsCancellationRequested()) co_return RESPONSE_TYPE::CANCELLED;
    co_await Pause(frequency, cancellationToken);
  }
  co_return RESPONSE_TYPE::SUCCEED;
}

Task<RESPONSE_TYPE> TimeoutCheck(Task<RESPONSE_TYPE> runningTask, int timeout, std::string timeoutMessage) {
  // Index 0 is runningTask; 1 means that the delay ended first.
  if (co_await WhenAny(runningTask, Delay(std::chrono::milliseconds(timeout))) == 0) co_return runningTask.Result();
  if (!timeoutMessage.empty()) Log::Info(timeoutMessage);
  co_return RESPONSE_TYPE::TIMED_OUT;
}

Task<> Pause(int frequency, const CancellationToken& cancellationToken) {
  // A frequency of 0 becomes 1 ms, while 25 stays 25.
  return Delay(std::chrono::milliseconds(frequency == 0 ? 1 : frequency), cancellationToken);
}

}  // namespace Tarnic::Extensions::TasksExtensions
