/*
 * Turns the texts of a settings entry into a time unit and a local date on first use and keeps the
 * results, so later edits of a text already parsed go unnoticed.
 */
#include "presentation/notifications/local_notifications_config.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/data/text.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::Notifications {
namespace {

TIME_UNITS ParseTimeUnit(const std::string& text) {
  for (const TIME_UNITS unit : EnumValues<TIME_UNITS>()) {
    if (Text::EqualsIgnoreCase(Text::Trim(text), EnumName(unit))) return unit;
  }
  TarnLog::Error("Failed parsing time unit " + text);
  // Answering None would leave the cache looking unparsed and repeat the error at the next call.
  return TIME_UNITS::Seconds;
}

bool NamesZone(std::string_view date) {
  // The search starts at the first colon, past the hyphens of the date itself; a text with no
  // colon has no offset.
  const bool hasOffset = date.find_first_of("+-", date.find(':')) != std::string_view::npos;
  return hasOffset || date.ends_with('Z') || date.ends_with("GMT");
}

std::optional<DateTime> ParseLocalDate(const std::string& text) {
  const std::optional<DateTime> parsed = DateTime::Parse(text);
  if (!parsed) {
    TarnLog::Error("Failed parsing date " + text);
    return std::nullopt;
  }
  return NamesZone(Text::Trim(text)) ? parsed->ToLocalTime() : parsed->WithKind(DateTimeKind::Local);
}

}  // namespace

TIME_UNITS NotificationConfig::GetTimeUnit() const {
  if (_parsedTimeUnit == TIME_UNITS::None && !timeUnit.empty()) _parsedTimeUnit = ParseTimeUnit(timeUnit);
  return _parsedTimeUnit;
}

std::optional<DateTime> NotificationConfig::GetDate() const {
  // Without its ending, "10:00:00.000Z" names no zone and stays ten o'clock for the player instead
  // of being converted from UTC.
  if (!_parsedDate && !date.empty())
    _parsedDate = ParseLocalDate(isLocalDate ? Text::Replace(date, ".000Z", "") : date);
  return _parsedDate;
}

std::string NotificationConfig::ToString() const {
  return fmt::format("Duration: {}, TimeUnit: {}, Date: {}, Title: {}, Message: {}, CallbackData: {}", duration,
                     timeUnit, date, title, message, callbackData.value_or(""));
}

}  // namespace Tarnic::Notifications
