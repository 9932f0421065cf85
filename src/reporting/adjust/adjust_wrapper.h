#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/analytics_service.h"
#include "framework/tasks/main_thread_executor.h"
#include "sdk/analytics/adjust.h"

namespace Tarnic::Analytics {

/// Starts the attribution SDK and makes the calls to it, each in the next frame's update.
class AdjustWrapper final : public Owner {
 public:
  AdjustWrapper(Sdk::AdjustConfig config, MainThreadExecutor& executor, AnalyticsService& analytics);

  /// Ends once the SDK says that it is enabled, or with its error. Every caller shares one start.
  Task<> Init();
  Task<bool> IsInitialized();

  // These do not wait for the start.
  Task<bool> AddSessionCallbackParameter(std::string key, std::string value);
  void SendFirstPackages();

  // These do.
  Task<std::string> GetAdid();
  void RemoveSessionCallbackParameter(std::string key);
  void TrackAdRevenue(Sdk::AdjustAdRevenue adRevenue);
  void TrackEvent(std::string eventToken);

 private:
  using Call = std::function<void(Sdk::Adjust&)>;

  Task<> Start();
  void InitializeOnMainThread();
  Task<> WaitForInitialization();

  Task<> NextUpdate() { return _executor->RunTask(CompletedTask()); }
  void Queue(Call call);
  Task<> QueueOnceStarted(Call call);

  Sdk::AdjustConfig _config;
  Ref<MainThreadExecutor> _executor;
  Ref<AnalyticsService> _analytics;
  std::optional<Task<>> _start;
};

}  // namespace Tarnic::Analytics
