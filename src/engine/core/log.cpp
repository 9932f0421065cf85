/*
 * Hands each log entry to the registered listeners in turn, on the thread that logged it and under
 * one lock. The shorthand calls and both forms of `Exception` end in `Write`, which builds the
 * entry once and shares it among the listeners.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/stack_tracer.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

// The log is the one thing that lives outside the runtime: starting and stopping a runtime is logged too.
struct Listeners {
  // Recursive because a callback that logs enters `Write` again on the thread that holds the lock;
  // a plain mutex would block there before `isDelivering` could be tested.
  std::recursive_mutex mutex;
  std::vector<LogListener*> list;
  bool isDelivering = false;
  StackTracer tracer;
};

Listeners& AllListeners() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

void Log::Write(LogType type, std::string_view message, const Owner* context) {
  Listeners& listeners = AllListeners();
  const std::scoped_lock lock(listeners.mutex);
  if (listeners.isDelivering) return;  // a listener that logs would hear itself without end

  LogEntry entry{type, std::string(message), {}, context};
  const auto wantsTraces = [](const LogListener* listener) { return listener->_traces == LogListener::Traces::With; };
  // Captured once, and only if someone wants it. A listener that did not ask sees the trace too
  // when another did.
  if (std::ranges::any_of(listeners.list, wantsTraces)) entry.trace = listeners.tracer.Capture();

  listeners.isDelivering = true;
  // Without the guard, a throwing callback would skip the remaining listeners and leave
  // `isDelivering` set, which would mute the log from then on.
  for (const LogListener* listener : listeners.list) Guarded([&] { listener->_callback(entry); });
  listeners.isDelivering = false;
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }

void Log::Exception(const std::exception& error) {
  // `typeid` on the reference gives the thrown type, such as `std::runtime_error`, rather than
  // `std::exception`.
  Write(LogType::Exception, fmt::format("{}: {}", Demangle(typeid(error).name()), error.what()));
}

void Log::Exception(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    Exception(known);
  } catch (...) {
    Write(LogType::Exception, MessageOf(error));
  }
}

LogListener::LogListener(std::function<void(const LogEntry&)> callback, Traces traces)
    : _callback(std::move(callback)), _traces(traces) {
  const std::scoped_lock lock(AllListeners().mutex);
  AllListeners().list.push_back(this);
}

LogListener::~LogListener() {
  // Waits for a delivery under way on another thread, so the callback is not running there once
  // the entry is removed.
  const std::scoped_lock lock(AllListeners().mutex);
  std::erase(AllListeners().list, this);
}

void PrintToStandardError(const LogEntry& entry) {
  // Indexed by `LogType`, so the order must match the enumerators: `Warning` is 2 and gives
  // "warning". A type added without a label would make `at` throw.
  constexpr std::array kLabels{"error", "assert", "warning", "info", "exception"};
  std::fprintf(stderr, "%s: %s\n", kLabels.at(static_cast<size_t>(entry.type)), entry.message.c_str());
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "Unknown exception";
  }
}

}  // namespace Engine
