#pragma once

#include <optional>

#include "framework/services/service.h"

namespace Tarnic::Analytics {

/// Runs Firebase's dependency check, once for the whole run: a reset keeps its outcome.
class FirebaseInitializerService final : public Service {
 public:
  /// For the bridges: whether the service has started and its check has succeeded. A false answer is logged.
  static Task<bool> WaitToBeReady();

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}

  /// Nothing before the first start.
  [[nodiscard]] const std::optional<Task<ServiceInitializationResponse>>& StatusTask() const { return _statusTask; }

 private:
  Task<ServiceInitializationResponse> CheckDependencies();

  std::optional<Task<ServiceInitializationResponse>> _statusTask;
};

}  // namespace Tarnic::Analytics
