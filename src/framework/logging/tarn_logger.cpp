/*
 * Takes a message through the filters, the naming and the colouring, then hands it to the engine
 * log. The settings are fetched anew for each message, from the packaged asset if there is one and
 * from built-in defaults otherwise. The cheap global tests come first, so that a message below the
 * floor costs no emitter lookup or formatting.
 */
#include "framework/logging/tarn_logger.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/runtime.h"
#include "framework/logging/tarn_logger_utils.h"

namespace Tarnic::Logging {
namespace {

/// Looked for once, so that a missing or malformed file is reported once and not with every message.
struct PackagedSettings {
  PackagedSettings() {
    Guarded([this] { settings = TarnLoggerSettings::Instance(); });
  }

  Ref<TarnLoggerSettings> settings;
};

const TarnLoggerSettings& Settings() {
  static const TarnLoggerSettings kDefaults;
  // Without a runtime the slot is not touched, and messages are still filtered, by the defaults.
  const TarnLoggerSettings* packaged = Runtime::Exists() ? Slot<PackagedSettings>().settings.Get() : nullptr;
  return packaged ? *packaged : kDefaults;
}

bool IsWhite(Color color) {
  const Vec4 difference = Vec4(color.r, color.g, color.b, color.a) - Vec4(1);
  // The squared distance is compared, so each channel may be off by roughly 0.00001 at most; alpha
  // counts as well.
  return glm::dot(difference, difference) < 9.99999944e-11f;
}

std::string Colored(std::string_view text, Color color) {
  // Clamping keeps each channel to two hex digits: 0.5 gives 128, written 80, while an unclamped
  // 1.5 would give 17F.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

LogType EntryType(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::WARNING: return LogType::Warning;
    case LogSeverity::ERROR: return LogType::Error;
    case LogSeverity::EXCEPTION: return LogType::Exception;
    // VERBOSE, INFO and DEBUG all end as plain entries.
    default: return LogType::Log;
  }
}

}  // namespace

Task<ServiceInitializationResponse> TarnLogger::AsyncInit() { co_return ServiceInitializationResponse::Success; }

LogSeverity TarnLogger::GetEmitterSeverity(EmitterId logEmitterId) const {
  return Settings().GetEmitterSeverity(logEmitterId);
}

void TarnLogger::LogWithSeverity(EmitterId logEmitterId, LogSeverity severity, std::string_view message,
                                 TarnLog::Context context) {
  const TarnLoggerSettings& settings = Settings();
  if (!settings.enableLogs || !settings.DoesEnvironmentSupportLoggingSeverity(severity)) return;

  // Declared out here because logEmitterId becomes a view into this string and is read until the
  // text is built.
  std::optional<std::string> inferredId;
  if (!logEmitterId && settings.useStacktrace) {
    inferredId = TarnLoggerUtils::TryGetLogEmitterIdFromStacktrace(context.caller);
    logEmitterId = inferredId;
  }
  const LogEmitterSettings* emitter = settings.GetLogEmitterSettingFromId(logEmitterId);
  // A message whose emitter has no entry passes here, having met the floor already.
  if (!TarnLoggerSettings::ShouldLog(emitter, severity)) return;

  std::string text(message);
  if (logEmitterId && !logEmitterId->empty()) text = fmt::format("[{}] {}", *logEmitterId, message);
  // Colouring comes after the prefix, so the tag encloses the id too.
  if (emitter && settings.isColorSupportEnabled && !IsWhite(emitter->logColor)) text = Colored(text, emitter->logColor);
  Log::Write(EntryType(severity), text, context.object);
}

}  // namespace Tarnic::Logging
