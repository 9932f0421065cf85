/*
 * Offers the main-thread waits with their conditions run on a worker. Poll hands each check to a
 * worker, awaits the answer and pauses before the next one. WaitUntil races that loop against the
 * time limit, and WaitWhile is the same wait on the negated condition.
 */
#include "framework/tasks/worker_tasks_extensions.h"

#include "engine/core/task_combinators.h"
#include "engine/core/threads.h"

namespace Tarnic::Tools::Extensions::TasksExtensions {
namespace {

namespace OnMainThread = Tarnic::Extensions::TasksExtensions;

Task<RESPONSE_TYPE> Poll(OwnedBy, Condition condition, int frequency, CancellationToken ct) {
  // Without this, a token cancelled beforehand would still let one check run, and the task would
  // answer instead of being cancelled.
  ct.ThrowIfCancellationRequested();
  const auto shared = std::make_shared<Condition>(std::move(condition));  // a check may outlast this wait
  while (!co_await RunOnWorker([shared] { return (*shared)(); })) {
    if (ct.IsCancellationRequested()) co_return RESPONSE_TYPE::CANCELLED;
    // WhenAny absorbs a cancelled pause, so the loop goes round once more: a condition that holds
    // by then answers SUCCEED, otherwise the token test answers CANCELLED.
    co_await WhenAny(OnMainThread::Pause(frequency, ct));
  }
  co_return RESPONSE_TYPE::SUCCEED;
}

}  // namespace

void HandleBackgroundException(const AnyTask& task, FaultHandler onError) {
  if (!onError) onError = [](const AnyTask& faulted) { Log::Error(MessageOf(faulted.Error())); };
  OnMainThread::HandleBackgroundException(task, std::move(onError));
}

Task<RESPONSE_TYPE> WaitUntil(OwnedBy owner, Condition condition, int frequency, int timeout,
                              std::string timeoutMessage, CancellationToken ct) {
  co_return co_await TimeoutCheck(Poll(owner, std::move(condition), frequency, ct), timeout, timeoutMessage);
}

Task<RESPONSE_TYPE> WaitWhile(OwnedBy owner, Condition condition, int frequency, int timeout,
                              std::string timeoutMessage, CancellationToken ct) {
  return WaitUntil(owner, std::not_fn(std::move(condition)), frequency, timeout, std::move(timeoutMessage),
                   std::move(ct));
}

}  // namespace Tarnic::Tools::Extensions::TasksExtensions
