/*
 * Holds an action back until triggers pause. Each trigger cancels the wait before it and starts
 * its own; the one whose wait survives closes the burst and starts or joins a run.
 */
#include "framework/tasks/debounced_processor.h"

#include "engine/core/task_combinators.h"
#include "engine/core/time.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::Debounced {

DebouncedProcessor::DebouncedProcessor(std::function<Task<>()> debouncedAction, int debounceWindowMs,
                                       int debounceMaxDelayMs)
    : _debouncedAction(std::move(debouncedAction)),
      _debounceWindowMs(debounceWindowMs),
      _debounceMaxDelayMs(debounceMaxDelayMs) {}

Task<> DebouncedProcessor::Trigger() {
  Cancel();
  if (!_startTime) _startTime = Time::Real();

  // With a window of 200 ms and a maximum of 1000, a trigger 950 ms into the burst still waits,
  // until 1150, while one at 1000 runs at once.
  if ((Time::Real() - *_startTime) * 1000 < _debounceMaxDelayMs) {
    _pendingWait = {};
    // Taken before the wait, because a later trigger replaces `_pendingWait`; this token still
    // tells whether this wait was cancelled.
    const CancellationToken token = _pendingWait.Token();
    try {
      co_await WhenAny(Delay(std::chrono::milliseconds(_debounceWindowMs), token));
    } catch (const std::exception& error) {
      TarnLog::Exception(error);
    }
    if (token.IsCancellationRequested()) co_return;
  }
  co_await ProcessNow();
}

Task<> DebouncedProcessor::ProcessNow() {
  Cancel();
  _startTime.reset();
  if (!IsActionRunning()) _actionTask = _debouncedAction();
  co_await *_actionTask;
}

Task<> DebouncedProcessor::WaitForActionEnd() { return IsActionRunning() ? *_actionTask : CompletedTask(); }

void DebouncedProcessor::Dispose() {
  Cancel();
  _actionTask.reset();
}

}  // namespace Tarnic::Debounced
