#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// Keeps what is logged while it exists.
class LogRecorder {
 public:
  LogRecorder();

  /// The errors and exceptions logged since the last call.
  [[nodiscard]] std::vector<std::string> TakeErrors();
  [[nodiscard]] std::vector<std::string> Messages(Engine::LogType type) const;
  /// How many entries of any type contain `text`.
  [[nodiscard]] int Count(std::string_view text) const;

 private:
  mutable std::mutex _mutex;
  std::vector<Engine::LogEntry> _entries;
  std::vector<std::string> _untakenErrors;
  Engine::LogListener _listener;
};

}  // namespace Testing
