#pragma once

#include <exception>
#include <source_location>
#include <string_view>

#include "framework/prelude.h"

/// The packages' log, usable from any thread: `TarnLog::Error("Store", "The disk is full.")` writes
/// "[Store] The disk is full.". The settings decide what passes; as shipped, only errors do.
namespace Tarnic::Logging::TarnLog {

/// What a message is about, and where it was written. Pass an object, or nothing.
struct Context {
  Context(const Owner* about = nullptr, std::source_location where = std::source_location::current())
      : object(about), caller(where) {}

  const Owner* object;
  std::source_location caller;
};

void Verbose(std::string_view message, Context context = {});
void Info(std::string_view message, Context context = {});
void Debug(std::string_view message, Context context = {});
void Warning(std::string_view message, Context context = {});
void Error(std::string_view message, Context context = {});
/// Writes the exception's message as an error.
void Exception(const std::exception& exception, Context context = {});
void Exception(const std::exception_ptr& exception, Context context = {});

void Verbose(std::string_view logEmitterId, std::string_view message, Context context = {});
void Info(std::string_view logEmitterId, std::string_view message, Context context = {});
void Debug(std::string_view logEmitterId, std::string_view message, Context context = {});
void Warning(std::string_view logEmitterId, std::string_view message, Context context = {});
void Error(std::string_view logEmitterId, std::string_view message, Context context = {});
void Exception(std::string_view logEmitterId, const std::exception& exception, Context context = {});
void Exception(std::string_view logEmitterId, const std::exception_ptr& exception, Context context = {});

}  // namespace Tarnic::Logging::TarnLog
