/*
 * Plans the reminders that call the player back and reports which of them did. On enabling, the
 * trigger hands the notifications service a scheduler; when that runs, `PostDailyNotif` steps from
 * one trigger time to the next and gives each reminder a callback text. `ListenForComeBacks` hooks
 * up the other end, where `OnUserComeBack` splits that text again, so the two must keep to the
 * same format.
 */
#include "game/offers/come_back/local_notification_trigger.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/data/numbers.h"
#include "engine/data/random.h"
#include "engine/data/text.h"
#include "framework/services/services_manager.h"
#include "game/analytics/analytics_manager.h"
#include "presentation/notifications/local_notifications_service.h"
#include "presentation/notifications/local_notifications_settings.h"

namespace Vantoly {

using namespace Tarnic::Notifications;

void ReminderSettings::Validate() const {
  RequireField(localHourTrigger >= 0 && localHourTrigger < 24, "localHourTrigger", "must be from 0 to 23");
  RequireField(localMinuteTrigger >= 0 && localMinuteTrigger < 60, "localMinuteTrigger", "must be from 0 to 59");
  RequireField(forDays >= 0 && forDays <= 366, "forDays", "must be from 0 to 366");
  // `PostDailyNotif` draws an index below the size of this list, so an empty one would leave it
  // nothing to pick.
  RequireField(!messages.empty(), "messages", "must not be empty");
}

void LocalNotificationTrigger::ListenForComeBacks() {
  const Ref<LocalNotificationsSettings> settings = LocalNotificationsSettings::Instance();
  // The settings own the listener, since a static method has no trigger to tie it to.
  if (settings) settings->OnAppLaunchedFromNotification.Add(&*settings, &OnUserComeBack);
}

void LocalNotificationTrigger::OnUserComeBack(const std::string& data) {
  const auto parts = Text::Split(data, '-');
  if (parts.size() < 2) return;
  // A part that is not a number is reported as -1, and the other part still counts.
  AnalyticsManager::ComeBackFromNotif(ParseNumber<int>(parts[0]).value_or(-1), ParseNumber<int>(parts[1]).value_or(-1));
}

void LocalNotificationTrigger::OnEnable() {
  const auto service = Tarnic::TryGetService<LocalNotificationsService>();
  if (!service) return;
  service->ResetAllActionsOnApplicationClose();
  // The captured reference is tested at each call, so a trigger that is gone adds no reminders.
  service->AddNotificationScheduler([trigger = Ref<LocalNotificationTrigger>(this)](std::vector<Notif>& notifs) {
    if (trigger) std::ranges::move(trigger->PostDailyNotif(), std::back_inserter(notifs));
  });
}

std::vector<Notif> LocalNotificationTrigger::PostDailyNotif() const {
  const std::vector<std::string>& messages = _settings->messages;
  std::vector<Notif> notifs;
  DateTime date = DateTime::Now();
  for (int day = 0; day < _settings->forDays; ++day) {
    // Each result feeds the next call. Its hour is the trigger hour, which no longer counts as
    // ahead, so the following one falls a day later. With a trigger at 18:00, leaving at 17:20
    // plans today and then tomorrow; leaving at 18:05 starts with tomorrow.
    date = GetNextTrigger(date);
    Log::Info("Notification triggered for: " + date.ToString());
    const int textId = Random::Shared().Range(0, static_cast<int>(messages.size()));
    notifs.emplace_back(date, "", messages[textId], fmt::format("{}-{}", day, textId));
  }
  return notifs;
}

DateTime LocalNotificationTrigger::GetNextTrigger(DateTime date) const {
  const DateTime day = CanTriggerAt(date) ? date : GetTomorrowDate(date);
  // Differences bring either day to the exact time: 17:20:35 gets 1 hour more, 20 minutes less and
  // 35 seconds less, which makes 18:00:00.
  return day.AddHours(_settings->localHourTrigger - day.Hour())
      .AddMinutes(_settings->localMinuteTrigger - day.Minute())
      .AddSeconds(-day.Second());
}

DateTime LocalNotificationTrigger::GetTomorrowDate(DateTime date) {
  return date.AddHours(-date.Hour()).AddMinutes(-date.Minute()).AddDays(1);
}

}  // namespace Vantoly
