#pragma once

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"

namespace Tarnic::Notifications {

/// The notifications package's commands for the staff editor.
class LocalNotificationCommands final : public Engine::Component {
 public:
  static void Expose(ExposedMembers& members);

  /// Logs what would be scheduled now.
  static void ShowNotifs();
};

}  // namespace Tarnic::Notifications
