#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarnic::Threading {

/// A queue of actions that any thread may add to and the main thread works off, a pass at a time.
template <class... Args>
class BasicActionsExecutor {
 public:
  using Action = std::function<void(Args...)>;

  /// A persistent action runs in every pass, after the one-shot ones. Throws for an empty action.
  void AddAction(Action action, bool isPersistent) {
    if (!action) throw std::invalid_argument("The parameter 'action' cannot be null.");
    const std::scoped_lock lock(_mutex);
    (isPersistent ? _persistentActionsQueue : _actionsQueue).push_back(std::move(action));
    _isDirty = true;
  }

  /// Runs what was added before this call. An action that throws ends the pass, and the rest of it is dropped.
  void Process(Args... args) {
    if (!_isDirty) return;
    TakePass();
    try {
      // By index, and each moved out first, since an action may reset the queue.
      for (size_t i = 0; i < _actionsQueueCopy.size(); ++i) std::exchange(_actionsQueueCopy[i], {})(args...);
    } catch (...) {
      _actionsQueueCopy.clear();
      throw;
    }
    _actionsQueueCopy.clear();
  }

  /// Drops every action, also those left in a running pass. Main thread only.
  void Reset() {
    {
      const std::scoped_lock lock(_mutex);
      _actionsQueue.clear();
      _persistentActionsQueue.clear();
      _isDirty = false;
    }
    _actionsQueueCopy.clear();
  }

 private:
  void TakePass() {
    _actionsQueueCopy.clear();
    const std::scoped_lock lock(_mutex);
    _actionsQueueCopy.swap(_actionsQueue);
    _actionsQueueCopy.insert(_actionsQueueCopy.end(), _persistentActionsQueue.begin(), _persistentActionsQueue.end());
    _isDirty = !_persistentActionsQueue.empty();
  }

  std::mutex _mutex;
  std::vector<Action> _actionsQueue;
  std::vector<Action> _persistentActionsQueue;
  std::vector<Action> _actionsQueueCopy;
  std::atomic<bool> _isDirty = false;
};

using ActionsExecutor = BasicActionsExecutor<>;
using BoolActionsExecutor = BasicActionsExecutor<bool>;

}  // namespace Tarnic::Threading
