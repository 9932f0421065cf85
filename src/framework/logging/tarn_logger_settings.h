#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::Logging {

enum class LogSeverity { VERBOSE, INFO, DEBUG, WARNING, ERROR, EXCEPTION };
ENUM_NAMES(LogSeverity, VERBOSE, INFO, DEBUG, WARNING, ERROR, EXCEPTION)

enum class LogSeverityWithEmitterLevel { USE_EMITTER_LEVEL = -1, VERBOSE, INFO, DEBUG, WARNING, ERROR, EXCEPTION };
ENUM_NAMES(LogSeverityWithEmitterLevel, USE_EMITTER_LEVEL, VERBOSE, INFO, DEBUG, WARNING, ERROR, EXCEPTION)

enum class ProdLogSeverityWithEmitterLevel { USE_EMITTER_LEVEL = -1, ERROR = 4, EXCEPTION };
ENUM_NAMES(ProdLogSeverityWithEmitterLevel, USE_EMITTER_LEVEL, ERROR, EXCEPTION)

/// A message's emitter, when it names one.
using EmitterId = std::optional<std::string_view>;

/// The bar and the colour of one emitter's messages.
struct LogEmitterSettings {
  std::string logEmitterId;
  LogSeverity minimumLogSeverity = LogSeverity::VERBOSE;
  Color logColor = Color::White();

  JSON_FIELDS(logEmitterId, minimumLogSeverity, logColor)
};

/// Decides which messages are written, and how they look.
class TarnLoggerSettings final : public SettingsAsset {
 public:
  SETTINGS_ASSET(TarnLoggerSettings, "TarnicServices/DebugTools", "TarnLogger")

  /// Whether the severity reaches the floor, which no emitter can lower.
  [[nodiscard]] bool DoesEnvironmentSupportLoggingSeverity(LogSeverity severity) const;
  [[nodiscard]] bool ShouldLog(EmitterId logEmitterId, LogSeverity severity) const;
  [[nodiscard]] static bool ShouldLog(const LogEmitterSettings* emitter, LogSeverity severity);

  /// The first entry with that id, or null.
  [[nodiscard]] const LogEmitterSettings* GetLogEmitterSettingFromId(EmitterId logEmitterId) const;
  /// `ERROR` for an emitter without an entry.
  [[nodiscard]] LogSeverity GetEmitterSeverity(EmitterId logEmitterId) const;
  [[nodiscard]] const std::vector<LogEmitterSettings>& GetLogEmitterSettings() const { return _logEmitterSettings; }
  /// Only while no other thread logs.
  void AddLogEmitter(LogEmitterSettings emitter) { _logEmitterSettings.push_back(std::move(emitter)); }

  bool enableLogs = true;
  bool isColorSupportEnabled = true;
  bool useDebugConfigurationInDevelopment = true;
  LogSeverityWithEmitterLevel developmentOverrideLevel = LogSeverityWithEmitterLevel::USE_EMITTER_LEVEL;
  bool useStackframe = true;
  bool fallbackOnTypeName = true;
  bool useReleaseConfigurationInProduction = true;
  /// The floor, in every build.
  ProdLogSeverityWithEmitterLevel productionOverrideLevel = ProdLogSeverityWithEmitterLevel::ERROR;
  /// Names a message without an emitter after the class that wrote it.
  bool useStacktrace = false;

  JSON_FIELDS(enableLogs, isColorSupportEnabled, useDebugConfigurationInDevelopment, developmentOverrideLevel,
              useStackframe, fallbackOnTypeName, useReleaseConfigurationInProduction, productionOverrideLevel,
              useStacktrace, _logEmitterSettings)

 private:
  std::vector<LogEmitterSettings> _logEmitterSettings;
};

}  // namespace Tarnic::Logging
