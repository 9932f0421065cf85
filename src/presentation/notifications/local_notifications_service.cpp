/*
 * Schedules the game's notifications on the device when the application loses the focus and
 * cancels them when it comes back. Schedulers registered by other code fill a list, the remote
 * settings then edit it, and the result is sorted by delay and sent to the notification centre.
 * Two flags keep each half from running twice: one is set by sending and cleared by resuming, the
 * other is set by resuming and cleared on focus loss. Initialization goes through the resume step
 * too, so a launch counts as a return to the game.
 */
#include "presentation/notifications/local_notifications_service.h"

#include <fmt/format.h>

#include <map>

#include "analytics/analytics_service.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/main_thread_executor.h"
#include "presentation/notifications/local_notification_commands.h"
#include "presentation/notifications/local_notifications_settings.h"
#include "sdk/notifications/stand_in_notification_centre.h"

namespace Tarnic::Notifications {
namespace {

constexpr size_t kMaxNotifications = 500;
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

Sdk::NotificationCentre& Centre() { return Slot<Sdk::StandInNotificationCentre>(); }

Sdk::NotificationChannel ToChannel(const AndroidNotifChannel& channel) {
  return {.id = channel.channelId,
          .name = channel.name,
          .description = channel.description,
          .importance = channel.importance,
          .enableLights = channel.lights,
          .enableVibration = channel.vibrations};
}

// The settings' title stands in for an empty one, and a notification without callback data carries
// the text "default" as its intent data.
Sdk::Notification ToNotification(const Notif& notif, const std::string& defaultTitle, DateTime fireTime) {
  return {.title = notif.title.empty() ? defaultTitle : notif.title,
          .text = notif.message,
          .color = notif.color,
          .smallIcon = notif.smallIcon,
          .largeIcon = notif.largeIcon,
          .intentData = notif.callbackData.value_or("default"),
          .style = notif.multiLine ? Sdk::NotificationStyle::BigText : Sdk::NotificationStyle::None,
          .fireUnixMilliseconds = fireTime.ToUnixMilliseconds()};
}

std::vector<Notif> SortedByDelay(std::vector<Notif> notifs, DateTime now) {
  // A multimap keeps notifications with equal delays, in the order they were added, where a map
  // would drop all but one. The pointers refer to the by-value parameter, which must not be
  // resized until the elements have been moved out.
  std::multimap<double, Notif*> byDelay;
  for (Notif& notif : notifs) byDelay.emplace(notif.GetTriggerDelay(now), &notif);

  std::vector<Notif> sorted;
  sorted.reserve(notifs.size());
  for (const auto& [delay, notif] : byDelay) sorted.push_back(std::move(*notif));
  return sorted;
}

}  // namespace

ServiceTypeList LocalNotificationsService::GetDependencyClasses() const {
  return {typeid(Analytics::AnalyticsService), typeid(MainThreadExecutor),
          typeid(RemoteSettings::RemoteSettingsService)};
}

Task<ServiceInitializationResponse> LocalNotificationsService::AsyncInit() {
  _settings = LocalNotificationsSettings::Instance();
  if (!_settings) throw std::runtime_error("The local notifications service has no settings.");
  _analytics = GetService<Analytics::AnalyticsService>();
  _remoteController.Initialize();

  if (_settings->AskForPermissionOnStartup && !Centre().HasPermission(kPermission)) {
    Centre().RequestPermission(kPermission);
  }
  // The Ref is tested on each call, so a focus change that arrives once the service is gone does
  // nothing.
  GetService<MainThreadExecutor>()->ExecuteOnEachApplicationFocus(
      [service = Ref<LocalNotificationsService>(this)](bool hasFocus) {
        if (service) service->OnApplicationFocus(hasFocus);
      });
  // Android delivers nothing to a channel that does not exist, so the channel is registered before
  // anything can be sent to it.
  Centre().RegisterChannel(ToChannel(_settings->notifChannel));
  CreateCommands();

  // A scheduler added before this point is lost, so callers should register theirs after
  // initialization.
  _actions.clear();
  PerformResumeActions();
  co_return ServiceInitializationResponse::Success;
}

std::vector<Notif> LocalNotificationsService::GetNotificationToSchedule(DateTime now) const {
  std::vector<Notif> notifs;
  for (const Scheduler& scheduler : std::vector(_actions)) {  // a copy, since one may register itself anew
    // Calling an empty std::function would throw, hence the test.
    if (scheduler) Guarded([&] { scheduler(notifs); });
  }
  // Comes after the schedulers, so that the remote settings can change or remove what they added,
  // and before sorting, because an override may alter a delay.
  _remoteController.ApplyRemoteSettings(notifs);
  return SortedByDelay(std::move(notifs), now);
}

std::string LocalNotificationsService::ShowNotifs() const {
  const std::vector<Notif> notifs = GetNotificationToSchedule();
  std::string text = fmt::format("{} notifications: \n", notifs.size());
  for (size_t i = 0; i < notifs.size(); ++i) text += fmt::format("notif[{}] {}\n", i, notifs[i].ToString());
  return text;
}

void LocalNotificationsService::CreateCommands() {
  // A repeated initialization keeps the existing command object instead of creating a second host.
  if (_commands) return;
  SceneObject& host = SceneObject::Create("LocalNotificationCommands");
  host.KeepAcrossLoads();
  _commands = host.Add<LocalNotificationCommands>();
}

void LocalNotificationsService::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    PerformResumeActions();
  } else {
    SendLocalNotifications();
    // Lets the next gain of focus run the resume actions again.
    _hasPerformedResumeActions = false;
  }
}

void LocalNotificationsService::SendLocalNotifications() {
  // Only the first focus loss after a resume gets past this. When notifications are disabled the
  // condition short-circuits and the flag stays as it was.
  if (!_settings->AreNotificationsEnabled || std::exchange(_haveNotificationsBeenScheduled, true)) return;

  // The same moment serves for sorting and for the delays below, so both agree on what has already
  // passed.
  const DateTime now = DateTime::Now();
  const std::vector<Notif> notifs = GetNotificationToSchedule(now);
  for (size_t i = 0; i < notifs.size(); ++i) {
    const double delay = notifs[i].GetTriggerDelay(now);
    if (delay < 0) continue;
    // The list is sorted soonest first, so the limit cuts off the latest ones. With 620 future
    // notifications, indices 0 to 499 are sent, then the error reports 620 and the loop ends.
    if (i >= kMaxNotifications) {
      TarnLog::Error(fmt::format("Too many notifications, only 500 allowed on Android (Had {}!)", notifs.size()));
      return;
    }
    // The time comes from the delay and not from GetTriggerDate, so a duration in months counts 30
    // days each.
    Centre().Send(ToNotification(notifs[i], _settings->notifTitle, now.AddMilliseconds(delay)),
                  _settings->notifChannel.channelId);
  }
}

void LocalNotificationsService::PerformResumeActions() {
  if (std::exchange(_hasPerformedResumeActions, true)) return;
  // Whatever was scheduled is withdrawn, so clearing the flag below lets the next focus loss send
  // a fresh list without duplicates.
  Centre().CancelAllScheduled();
  _haveNotificationsBeenScheduled = false;

  const std::optional<std::string> intentData = Centre().TakeOpeningIntentData();
  // Without intent data the application was not opened through a notification, so there is nothing
  // to report.
  if (!intentData) return;
  _analytics->SendEvent("OPEN VIA LOCAL NOTIF", 1, {{"notif", *intentData}});
  _settings->OnAppLaunchedFromNotification.RaiseGuarded(*intentData);
}

}  // namespace Tarnic::Notifications
