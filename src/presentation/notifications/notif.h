#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/data/date_time.h"
#include "engine/data/enum_names.h"
#include "framework/prelude.h"

namespace Tarnic::Notifications {

enum class TIME_UNITS { Seconds, Minutes, Hours, Days, Months, Years, None };
ENUM_NAMES(TIME_UNITS, Seconds, Minutes, Hours, Days, Months, Years, None)

/// One notification to schedule.
struct Notif {
  /// Fires this long after it is scheduled.
  Notif(int duration, TIME_UNITS timeUnit, std::string title, std::string message,
        std::optional<std::string> callbackData);
  /// Fires at this local time.
  Notif(DateTime date, std::string title, std::string message, std::optional<std::string> callbackData);

  /// Milliseconds from `now`, a local time; negative for a date that has passed.
  [[nodiscard]] double GetTriggerDelay(DateTime now) const;
  /// The duration in seconds. A month counts 30 days here, while years follow the calendar.
  [[nodiscard]] double GetDelay(DateTime now = DateTime::Now()) const;
  /// Months and years both follow the calendar here.
  [[nodiscard]] DateTime GetTriggerDate(DateTime now = DateTime::Now()) const;
  [[nodiscard]] std::string ToString() const;

  bool fixedDate = false;
  DateTime date;
  int duration = 0;
  TIME_UNITS timeUnit = TIME_UNITS::Seconds;
  /// Empty for the settings' title.
  std::string title;
  std::string message;
  /// Comes back when the player opens it, and is what the remote settings know it by.
  std::optional<std::string> callbackData;
  std::string smallIcon;
  std::string largeIcon;
  Color color = Color::Hex(0x000000);
  bool multiLine = false;
};

}  // namespace Tarnic::Notifications
