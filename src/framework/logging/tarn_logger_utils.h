#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <typeindex>

namespace Tarnic::Logging {

/// Names the emitter of a class's messages: `LogEmitterAttribute{"Store"}.Mark(typeid(DataCacheLocal))`.
struct LogEmitterAttribute {
  std::string id;

  void Mark(std::type_index type) const;
};

/// Finds an emitter id for a message from the function that wrote it.
namespace TarnLoggerUtils {

/// The simple name of the caller's class. The call site is first written to the log.
[[nodiscard]] std::optional<std::string> TryGetLogEmitterIdFromStacktrace(
    std::source_location caller = std::source_location::current());

/// The id that marks the caller's class or one around it; else, with `fallbackOnTypeName`, the class's simple name.
/// Main thread only.
[[nodiscard]] std::optional<std::string> TryGetLogEmitterIdFromStackFrame(
    bool fallbackOnTypeName, std::source_location caller = std::source_location::current());

}  // namespace TarnLoggerUtils
}  // namespace Tarnic::Logging
