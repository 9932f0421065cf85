#pragma once

#include <vector>

#include "presentation/notifications/local_notifications_config.h"

namespace Tarnic::Notifications {

/// Lets the remote settings add to, change and thin out the notifications that the game asks for.
class LocalNotificationsRemoteController {
 public:
  /// Reads the remote settings. Without them it changes nothing.
  void Initialize();
  void ApplyRemoteSettings(std::vector<Notif>& notifs) const;

 private:
  LocalNotificationsConfig _config;
};

}  // namespace Tarnic::Notifications
