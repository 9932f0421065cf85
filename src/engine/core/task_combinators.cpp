/*
 * Builds tasks on completion sources that several callbacks may try to finish, relying on the rule
 * that only the first outcome counts. A delay races a timer against its token, and `WhenAny` races
 * the tasks' own callbacks. `WhenAll` looks at failures only after everything has ended.
 */
#include "engine/core/task_combinators.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/runtime.h"

namespace Engine {
namespace {

TaskCompletionSource<> CancellableBy(const CancellationToken& token) {
  TaskCompletionSource<> source;
  if (token.IsCancellationRequested()) source.Cancel();
  token.OnCancelled(&Runtime::Current(), [source] { source.Cancel(); });
  return source;
}

}  // namespace

Task<> Delay(Wait wait, const CancellationToken& token) {
  const TaskCompletionSource<> source = CancellableBy(token);
  CallAfter(&Runtime::Current(), wait, [source, token] {
    if (!token.IsCancellationRequested()) source.SetResult();
  });
  return source.GetTask();
}

Task<> Delay(std::chrono::milliseconds duration, const CancellationToken& token) {
  if (duration.count() < -1) throw std::out_of_range("A delay must be -1 ms or longer.");
  if (duration.count() > 0) return Delay(RealSeconds(std::chrono::duration<double>(duration).count()), token);

  // Only 0 and -1 get here: 0 succeeds at once unless the token was cancelled already, and -1
  // stays pending until it is cancelled.
  const TaskCompletionSource<> source = CancellableBy(token);
  if (duration.count() == 0) source.SetResult();
  return source.GetTask();
}

Task<size_t> WhenAny(const std::vector<AnyTask>& tasks) {
  const auto done = std::ranges::find_if(tasks, &AnyTask::IsDone);
  if (done != tasks.end()) return CompletedTask(static_cast<size_t>(done - tasks.begin()));

  const TaskCompletionSource<size_t> first;
  for (size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].OnDone(&Runtime::Current(), [first, i] { first.SetResult(i); });
  }
  return first.GetTask();
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
  for (const AnyTask& task : tasks) co_await WhenAny(task);

  for (const AnyTask& task : tasks) {
    // Throws the first fault in list order, not in time, and a fault outranks a cancellation.
    if (task.IsFaulted()) std::rethrow_exception(task.Error());
  }
  if (std::ranges::any_of(tasks, &AnyTask::IsCancelled)) throw TaskCancelled();
}

Task<> Until(OwnedBy, std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace Engine
