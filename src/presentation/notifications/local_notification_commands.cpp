/*
 * Puts one command in the "LocalNotifications" group; running it asks the notifications service
 * for its text and logs that, or logs nothing when there is no service.
 */
#include "presentation/notifications/local_notification_commands.h"

#include "engine/core/log.h"
#include "framework/expose/expose.h"
#include "framework/services/services_manager.h"
#include "presentation/notifications/local_notifications_service.h"

namespace Tarnic::Notifications {

void LocalNotificationCommands::Expose(ExposedMembers& members) {
  members.Method("ShowNotifs", &ShowNotifs, {.groupName = "LocalNotifications"});
}

void LocalNotificationCommands::ShowNotifs() {
  if (const auto service = GetService<LocalNotificationsService>()) {
    Log::Info("Show Local Notifications done: " + service->ShowNotifs());
  }
}

}  // namespace Tarnic::Notifications
