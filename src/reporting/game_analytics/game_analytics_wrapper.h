#pragma once

#include <string>

#include "framework/tasks/main_thread_executor.h"

namespace Tarnic::Analytics {

/// Queues the calls to the GameAnalytics SDK for the next frame's update. The queue's order puts the start first.
class GameAnalyticsWrapper {
 public:
  explicit GameAnalyticsWrapper(MainThreadExecutor& executor) : _executor(executor) {}

  /// Starts the SDK, unless an earlier wrapper has.
  void Initialize();
  void NewDesignEvent(std::string eventKey, float value);
  void SetEnabledEventSubmission(bool isEnabled);

 private:
  static void InitializeOnMainThread();

  Ref<MainThreadExecutor> _executor;
};

}  // namespace Tarnic::Analytics
