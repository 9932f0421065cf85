#pragma once

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace Tarnic::InGame::Editor::Console {

using EngineLogType = Engine::LogType;

/// "Error", "Assert", "Warning", "Log" or "Exception"; for any other value, its number.
[[nodiscard]] std::string TypeName(EngineLogType type);
[[nodiscard]] bool IsKnown(EngineLogType type);

/// One captured message.
class LogEntry {
 public:
  LogEntry(EngineLogType type, std::string description, std::string time)
      : LogEntry(type, std::move(description), {}, 0, std::move(time)) {}
  LogEntry(EngineLogType type, std::string description, std::string shortDescription, int index, std::string time);

  /// The entry of a message that is logged now. Any thread.
  [[nodiscard]] static LogEntry Capture(const std::string& message, const std::string& stackTrace, EngineLogType type);

  [[nodiscard]] EngineLogType GetLogType() const { return _logType; }
  /// The message with its stack trace.
  [[nodiscard]] const std::string& GetLogDescription() const { return _logDescription; }
  /// What rows and notifications show.
  [[nodiscard]] const std::string& GetLogShortDescription() const { return _logShortDescription; }
  /// Its position among all the messages kept.
  [[nodiscard]] int GetIndex() const { return _index; }
  /// In UTC, inside square brackets.
  [[nodiscard]] const std::string& GetTime() const { return _time; }

  void SetLogType(EngineLogType type) { _logType = type; }
  void SetLogDescription(std::string text) { _logDescription = std::move(text); }
  void SetLogShortDescription(std::string text) { _logShortDescription = std::move(text); }
  void SetIndex(int index) { _index = index; }
  void SetTime(std::string time) { _time = std::move(time); }

  [[nodiscard]] std::string ToString() const;

 private:
  EngineLogType _logType;
  std::string _logDescription;
  std::string _logShortDescription;
  int _index;
  std::string _time;
};

}  // namespace Tarnic::InGame::Editor::Console
