/*
 * Copies log entries into a list that only grows, and error messages also into a second list that
 * `TakeErrors` empties; one mutex guards both.
 */
#include "support/engine/log_recorder.h"

#include <algorithm>
#include <utility>

namespace Testing {

// The listener is the last member, so the mutex and the lists exist before its first call and
// outlive it.
LogRecorder::LogRecorder()
    : _listener([this](const Engine::LogEntry& entry) {
        const std::scoped_lock lock(_mutex);
        _entries.push_back(entry);
        if (entry.IsError()) _untakenErrors.push_back(entry.message);
      }) {}

std::vector<std::string> LogRecorder::TakeErrors() {
  const std::scoped_lock lock(_mutex);
  // Leaves an empty list behind, so each error is handed out once.
  return std::exchange(_untakenErrors, {});
}

std::vector<std::string> LogRecorder::Messages(Engine::LogType type) const {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> messages;
  for (const Engine::LogEntry& entry : _entries) {
    if (entry.type == type) messages.push_back(entry.message);
  }
  return messages;
}

int LogRecorder::Count(std::string_view text) const {
  const std::scoped_lock lock(_mutex);
  return static_cast<int>(std::ranges::count_if(
      _entries, [text](const Engine::LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

}  // namespace Testing
