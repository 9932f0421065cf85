/*
 * Merges the remote configuration into the notifications that the game has gathered. Initialize
 * keeps a copy of the configuration, and ApplyRemoteSettings then edits the caller's list in
 * place, with additions before removals. Entries are paired by callback data, so an addition that
 * finds its counterpart changes it instead of adding a second one.
 */
#include "presentation/notifications/local_notifications_remote_controller.h"

#include <algorithm>

#include "backend/remote_settings/remote_settings_service.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"

namespace Tarnic::Notifications {
namespace {

auto FindMatch(std::vector<Notif>& notifs, const NotificationConfig& remote) {
  // Stops at the first match, so a later notification with the same callback data is neither
  // changed nor removed by that entry.
  return std::ranges::find(notifs, remote.callbackData, &Notif::callbackData);
}

/// It stays fixed or relative, whichever it was.
void Override(Notif& notif, const NotificationConfig& remote) {
  // A duration of zero or less, the unit None, a missing date or an empty title leaves the local
  // value as it was.
  if (remote.duration > 0) notif.duration = remote.duration;
  if (remote.GetTimeUnit() != TIME_UNITS::None) notif.timeUnit = remote.GetTimeUnit();
  if (const auto date = remote.GetDate()) notif.date = *date;
  if (!remote.title.empty()) notif.title = remote.title;
  if (remote.HasMessage()) notif.message = remote.message;
}

Notif ToNotif(const NotificationConfig& remote) {
  if (const auto date = remote.GetDate()) return {*date, remote.title, remote.message, remote.callbackData};
  return {remote.duration, remote.GetTimeUnit(), remote.title, remote.message, remote.callbackData};
}

void Add(std::vector<Notif>& notifs, const NotificationConfig& remote) {
  if (const auto match = FindMatch(notifs, remote); match != notifs.end()) {
    Override(*match, remote);
  } else if (remote.IsComplete()) {
    // An incomplete entry can still change an existing notification, but without a match it is
    // dropped.
    notifs.push_back(ToNotif(remote));
  }
}

void Remove(std::vector<Notif>& notifs, const NotificationConfig& remote) {
  if (const auto match = FindMatch(notifs, remote); match != notifs.end()) notifs.erase(match);
}

}  // namespace

void LocalNotificationsRemoteController::Initialize() {
  // Cleared first, so that a missing service or a JSON error leaves an empty configuration and not
  // the one from an earlier call.
  _config = {};
  const auto remoteSettings = GetService<RemoteSettings::RemoteSettingsService>();
  if (!remoteSettings) return;
  try {
    _config = remoteSettings->GetConfig<LocalNotificationsConfigFile>().local_notifications;
  } catch (const JsonError& error) {
    TarnLog::Exception(error);
  }
}

void LocalNotificationsRemoteController::ApplyRemoteSettings(std::vector<Notif>& notifs) const {
  for (const auto& remote : _config.notificationsToAdd) {
    if (remote && remote->HasCallback()) Add(notifs, *remote);
  }
  // Runs last, so callback data listed for both adding and removing ends up removed.
  for (const auto& remote : _config.notificationsToRemove) {
    if (remote) Remove(notifs, *remote);
  }
}

}  // namespace Tarnic::Notifications
