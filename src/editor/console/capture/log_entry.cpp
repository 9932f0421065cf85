#include "editor/console/capture/log_entry.h"

#include <fmt/format.h>

#include <array>

#include "engine/data/date_time.h"
#include "engine/data/text.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor::Console {
namespace {

constexpr std::array kTypeNames{"Error", "Assert", "Warning", "Log", "Exception"};
/// A message of fewer characters than this, trace included, keeps its trace in its short form.
constexpr size_t kShortLength = 60;

}  // namespace

bool IsKnown(EngineLogType type) { return static_cast<size_t>(type) < kTypeNames.size(); }

std::string TypeName(EngineLogType type) {
  return IsKnown(type) ? kTypeNames.at(static_cast<size_t>(type)) : std::to_string(static_cast<int>(type));
}

LogEntry::LogEntry(EngineLogType type, std::string description, std::string shortDescription, int index,
                   std::string time)
    : _logType(type),
      _logDescription(std::move(description)),
      _logShortDescription(std::move(shortDescription)),
      _index(index),
      _time(std::move(time)) {}

LogEntry LogEntry::Capture(const std::string& message, const std::string& stackTrace, EngineLogType type) {
  const std::string time = "[" + DateTime::UtcNow().ToString() + "]";
  if (!Text::Contains(stackTrace, "\n")) return {type, message, message, 0, time};

  const std::string fullText = message + "\n" + stackTrace;
  const size_t length = Text::CountCodePoints(fullText);
  return {type, std::string(Text::TruncateCodePoints(fullText, length - 1)), length < kShortLength ? fullText : message,
          0, time};
}

std::string LogEntry::ToString() const {
  return fmt::format("{} - [{}] - Type: {}\n{}", _time, _index,
                     _logType == EngineLogType::Log ? "Info" : TypeName(_logType), _logDescription);
}

}  // namespace Tarnic::InGame::Editor::Console
