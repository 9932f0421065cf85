/*
 * Answers the logger's questions from two separate thresholds: a floor for every message and a
 * minimum for each listed emitter. A message has to reach both.
 */
#include "framework/logging/tarn_logger_settings.h"

#include <algorithm>

namespace Tarnic::Logging {

bool TarnLoggerSettings::DoesEnvironmentSupportLoggingSeverity(LogSeverity severity) const {
  // The two enums share their numbering: with the floor at ERROR (4), WARNING (3) fails, while
  // USE_EMITTER_LEVEL (-1) lets every severity through to the emitter's own minimum.
  return static_cast<int>(severity) >= static_cast<int>(productionOverrideLevel);
}

bool TarnLoggerSettings::ShouldLog(EmitterId logEmitterId, LogSeverity severity) const {
  return ShouldLog(GetLogEmitterSettingFromId(logEmitterId), severity);
}

bool TarnLoggerSettings::ShouldLog(const LogEmitterSettings* emitter, LogSeverity severity) {
  return !emitter || severity >= emitter->minimumLogSeverity;
}

const LogEmitterSettings* TarnLoggerSettings::GetLogEmitterSettingFromId(EmitterId logEmitterId) const {
  if (!logEmitterId) return nullptr;
  const auto found = std::ranges::find(_logEmitterSettings, *logEmitterId, &LogEmitterSettings::logEmitterId);
  // Points into the vector, so adding an emitter may invalidate it.
  return found == _logEmitterSettings.end() ? nullptr : &*found;
}

LogSeverity TarnLoggerSettings::GetEmitterSeverity(EmitterId logEmitterId) const {
  const LogEmitterSettings* emitter = GetLogEmitterSettingFromId(logEmitterId);
  return emitter ? emitter->minimumLogSeverity : LogSeverity::ERROR;
}

}  // namespace Tarnic::Logging
