#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Owner;

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  /// The call stack, a line for each frame. Empty unless a listener asked for traces.
  std::string trace;
  /// The object that the entry is about, if any. Valid only during a listener's call.
  const Owner* context = nullptr;

  [[nodiscard]] bool IsError() const { return type != LogType::Warning && type != LogType::Log; }
};

/// The engine log. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string_view message, const Owner* context = nullptr);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

}  // namespace Log

/// Hears every entry for as long as it exists, on the thread that logged it and one call at a time.
/// Once the destructor returns no call is running, so declare it after the members that its callback uses.
class LogListener {
 public:
  enum class Traces { Without, With };

  explicit LogListener(std::function<void(const LogEntry&)> callback, Traces traces = Traces::Without);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend void Log::Write(LogType type, std::string_view message, const Owner* context);

  std::function<void(const LogEntry&)> _callback;
  Traces _traces;
};

/// Writes an entry to standard error as one line; the programs listen with this.
void PrintToStandardError(const LogEntry& entry);

[[nodiscard]] std::string MessageOf(const std::exception_ptr& error);

/// Calls `callback` and logs whatever it throws.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace Engine
