#pragma once

#include <string_view>

#include "framework/logging/tarn_log.h"
#include "framework/logging/tarn_logger_settings.h"
#include "framework/services/service.h"

namespace Tarnic::Logging {

namespace TarnloggerVersion {
inline constexpr std::string_view Version = "3.5.0";
}

/// The logger as a service, and the one routine in which every write of `TarnLog` ends.
class TarnLogger final : public Service {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}

  void LogVerbose(EmitterId id, std::string_view message) const { LogWithSeverity(id, LogSeverity::VERBOSE, message); }
  void LogInfo(EmitterId id, std::string_view message) const { LogWithSeverity(id, LogSeverity::INFO, message); }
  void LogDebug(EmitterId id, std::string_view message) const { LogWithSeverity(id, LogSeverity::DEBUG, message); }
  void LogWarning(EmitterId id, std::string_view message) const { LogWithSeverity(id, LogSeverity::WARNING, message); }
  void LogError(EmitterId id, std::string_view message) const { LogWithSeverity(id, LogSeverity::ERROR, message); }
  void LogException(EmitterId id, std::string_view message) const {
    LogWithSeverity(id, LogSeverity::EXCEPTION, message);
  }
  [[nodiscard]] LogSeverity GetEmitterSeverity(EmitterId logEmitterId) const;

  /// Filters, formats and writes to the engine log. Without usable settings it goes by their defaults.
  static void LogWithSeverity(EmitterId logEmitterId, LogSeverity severity, std::string_view message,
                              TarnLog::Context context = {});
};

}  // namespace Tarnic::Logging
