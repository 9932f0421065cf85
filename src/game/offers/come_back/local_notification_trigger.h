#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/settings/settings_asset.h"
#include "presentation/notifications/notif.h"

namespace Vantoly {

struct ReminderSettings final : Tarnic::SettingsAsset {
  SETTINGS_ASSET(ReminderSettings, "Vantoly", "Reminders")

  int localHourTrigger = 18;
  int localMinuteTrigger = 0;
  int forDays = 7;
  std::vector<std::string> messages = {"Your zoo needs your attention !"};

  JSON_FIELDS(localHourTrigger, localMinuteTrigger, forDays, messages)
  void Validate() const;
};

/// Plans a reminder for each of the next days whenever the player leaves, and reports those that bring them back.
class LocalNotificationTrigger final : public Component {
 public:
  /// Call it before the services start: on a cold start the notification is announced long before there is a park.
  static void ListenForComeBacks();
  /// Takes a reminder's callback data: its day, counted from 0, a dash and the index of its message.
  static void OnUserComeBack(const std::string& data);

  [[nodiscard]] std::vector<Tarnic::Notifications::Notif> PostDailyNotif() const;
  /// The trigger time of that day, or of the next once its hour has begun.
  [[nodiscard]] DateTime GetNextTrigger(DateTime date) const;
  /// Within the first minute of the next day.
  [[nodiscard]] static DateTime GetTomorrowDate(DateTime date);
  [[nodiscard]] bool CanTriggerAt(DateTime date) const { return date.Hour() < _settings->localHourTrigger; }

 private:
  void OnEnable() override;

  Ref<ReminderSettings> _settings = ReminderSettings::Instance();
};

}  // namespace Vantoly
