#pragma once

#include <functional>
#include <string>

#include "engine/core/cancellation.h"
#include "framework/prelude.h"

namespace Tarnic::Extensions {

enum class RESPONSE_TYPE { TIMED_OUT, CANCELLED, SUCCEED };

/// Fire-and-forget work, and waiting for a condition. Times are real milliseconds, and -1 is without end.
namespace TasksExtensions {

using Condition = std::function<bool()>;
using FaultHandler = std::function<void(const AnyTask&)>;
inline constexpr int kDefaultFrequencyMs = 25;

/// Lets a task run with nobody waiting for it. If it faults, and only then, `onError` is called on the main thread; by
/// default that logs the error. Any thread.
void HandleBackgroundException(const AnyTask& task, FaultHandler onError = {});
void LogTaskException(const AnyTask& task);

/// Checks `condition` at once and then every `frequency`, until it holds or `owner` is gone. A time-out answers
/// `TIMED_OUT` but does not stop the checks.
/// A token found cancelled at a check answers `CANCELLED`; one cancelled during a pause cancels the task.
Task<RESPONSE_TYPE> WaitUntil(OwnedBy owner, Condition condition, int frequency = kDefaultFrequencyMs, int timeout = -1,
                              std::string timeoutMessage = {}, CancellationToken cancellationToken = {});
Task<RESPONSE_TYPE> WaitWhile(OwnedBy owner, Condition condition, int frequency = kDefaultFrequencyMs, int timeout = -1,
                              std::string timeoutMessage = {}, CancellationToken cancellationToken = {});
/// `WaitUntil` without a time-out.
Task<RESPONSE_TYPE> WaitUntilConditionIsTrue(OwnedBy owner, Condition condition, int frequency = kDefaultFrequencyMs,
                                             CancellationToken cancellationToken = {});

/// The task's outcome if it comes in time; else logs the message, if there is one, and answers `TIMED_OUT`.
Task<RESPONSE_TYPE> TimeoutCheck(Task<RESPONSE_TYPE> runningTask, int timeout, std::string timeoutMessage = {});
/// The pause between two checks, which always lets a frame pass.
Task<> Pause(int frequency, const CancellationToken& cancellationToken);

}  // namespace TasksExtensions
}  // namespace Tarnic::Extensions
