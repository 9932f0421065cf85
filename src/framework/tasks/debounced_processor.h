#pragma once

#include <functional>
#include <optional>

#include "engine/core/cancellation.h"
#include "framework/prelude.h"

namespace Tarnic::Debounced {

/// Runs an action once a burst of triggers has gone quiet, or has lasted too long, and never twice at the same time.
/// An error of the action reaches everyone who waits for that run. Main thread only.
class DebouncedProcessor final : public Owner {
 public:
  DebouncedProcessor(std::function<Task<>()> debouncedAction, int debounceWindowMs, int debounceMaxDelayMs);

  /// Ends when a later trigger has taken over, or after the run that this one caused.
  Task<> Trigger();
  /// Runs the action now, or joins the run in progress.
  Task<> ProcessNow();
  Task<> WaitForActionEnd();

  /// Cancels the pending wait. The burst stays open.
  void Cancel() { _pendingWait.Cancel(); }
  /// Also lets go of a run in progress, which goes on by itself.
  void Dispose();

 private:
  [[nodiscard]] bool IsActionRunning() const { return _actionTask && !_actionTask->IsDone(); }

  std::function<Task<>()> _debouncedAction;
  int _debounceWindowMs;
  int _debounceMaxDelayMs;
  /// The real time of the open burst's first trigger.
  std::optional<double> _startTime;
  CancellationSource _pendingWait;
  std::optional<Task<>> _actionTask;
};

}  // namespace Tarnic::Debounced
