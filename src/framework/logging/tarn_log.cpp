/*
 * Forwards each call of the packages' log to the single routine in the logger, adding only a
 * severity. The overloads fall into two groups: those without an emitter id pass an empty
 * optional, which lets the logger infer a name, and those with one pass it on as given. The
 * caller's context travels through unchanged, so the recorded place stays that of the original
 * call.
 */
#include "framework/logging/tarn_log.h"

#include "framework/logging/tarn_logger.h"

namespace Tarnic::Logging::TarnLog {
namespace {

using enum LogSeverity;
using Text = std::string_view;

// A function pointer carries no default arguments, so every call below has to pass the context
// itself.
constexpr auto Write = &TarnLogger::LogWithSeverity;

}  // namespace

void Verbose(Text message, Context context) { Write({}, VERBOSE, message, context); }
void Info(Text message, Context context) { Write({}, INFO, message, context); }
void Debug(Text message, Context context) { Write({}, DEBUG, message, context); }
void Warning(Text message, Context context) { Write({}, WARNING, message, context); }
void Error(Text message, Context context) { Write({}, ERROR, message, context); }
// Goes out as ERROR, not EXCEPTION, so an emitter whose minimum is EXCEPTION drops it.
void Exception(const std::exception& exception, Context context) { Error(exception.what(), context); }
void Exception(const std::exception_ptr& exception, Context context) { Error(MessageOf(exception), context); }

// An empty id still counts as given here: nothing is inferred for it.
void Verbose(Text logEmitterId, Text message, Context context) { Write(logEmitterId, VERBOSE, message, context); }
void Info(Text logEmitterId, Text message, Context context) { Write(logEmitterId, INFO, message, context); }
void Debug(Text logEmitterId, Text message, Context context) { Write(logEmitterId, DEBUG, message, context); }
void Warning(Text logEmitterId, Text message, Context context) { Write(logEmitterId, WARNING, message, context); }
void Error(Text logEmitterId, Text message, Context context) { Write(logEmitterId, ERROR, message, context); }

void Exception(Text logEmitterId, const std::exception& exception, Context context) {
  Error(logEmitterId, exception.what(), context);
}

void Exception(Text logEmitterId, const std::exception_ptr& exception, Context context) {
  Error(logEmitterId, MessageOf(exception), context);
}

}  // namespace Tarnic::Logging::TarnLog
