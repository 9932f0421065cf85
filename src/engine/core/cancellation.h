#pragma once

#include <optional>

#include "engine/core/task.h"

namespace Engine {

/// Lets work see that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  [[nodiscard]] bool IsCancellationRequested() const { return _requested && _requested->IsDone(); }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw TaskCancelled();
  }
  /// Calls `callback` on the main thread after the cancellation, unless `owner` is gone by then.
  void OnCancelled(const Owner* owner, std::function<void()> callback) const {
    if (_requested) _requested->OnDone(owner, std::move(callback));
  }

 private:
  friend class CancellationSource;
  explicit CancellationToken(Task<> requested) : _requested(std::move(requested)) {}

  std::optional<Task<>> _requested;
};

/// Hands out tokens and cancels them, from any thread.
class CancellationSource {
 public:
  [[nodiscard]] CancellationToken Token() const { return CancellationToken(_requested.GetTask()); }
  [[nodiscard]] bool IsCancellationRequested() const { return _requested.IsDone(); }
  void Cancel() const { _requested.SetResult(); }

 private:
  TaskCompletionSource<> _requested;
};

}  // namespace Engine
