#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "presentation/notifications/notif.h"

namespace Tarnic::Notifications {

/// An entry of the remote settings: a notification to add, the changes to one, or one to remove.
class NotificationConfig {
 public:
  /// `None` when the text is empty; `Seconds`, with an error the first time, when it names no unit.
  [[nodiscard]] TIME_UNITS GetTimeUnit() const;
  /// In local time. Nothing when the text is empty or, with an error, no date.
  [[nodiscard]] std::optional<DateTime> GetDate() const;

  [[nodiscard]] bool HasTimeTrigger() const { return (duration > 0 && GetTimeUnit() != TIME_UNITS::None) || GetDate(); }
  [[nodiscard]] bool HasMessage() const { return !message.empty(); }
  [[nodiscard]] bool HasCallback() const { return callbackData && !callbackData->empty(); }
  [[nodiscard]] bool IsComplete() const { return HasTimeTrigger() && HasMessage() && HasCallback(); }
  [[nodiscard]] std::string ToString() const;

  int duration = 0;
  std::string timeUnit;
  std::string date;
  /// The date is the player's own clock time, although it is written as UTC.
  bool isLocalDate = false;
  std::string title;
  std::string message;
  std::optional<std::string> callbackData;

  JSON_FIELDS(duration, timeUnit, date, isLocalDate, title, message, callbackData)

 private:
  mutable TIME_UNITS _parsedTimeUnit = TIME_UNITS::None;
  mutable std::optional<DateTime> _parsedDate;
};

struct LocalNotificationsConfig {
  std::vector<std::optional<NotificationConfig>> notificationsToAdd;
  std::vector<std::optional<NotificationConfig>> notificationsToRemove;

  JSON_FIELDS(notificationsToAdd, notificationsToRemove)
};

/// The package's section of the remote settings.
struct LocalNotificationsConfigFile {
  LocalNotificationsConfig local_notifications;

  JSON_FIELDS(local_notifications)
};

}  // namespace Tarnic::Notifications
