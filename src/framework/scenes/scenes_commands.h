#pragma once

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"

namespace Tarnic::Scenes {

/// The scenes package's commands for the staff editor.
class ScenesCommands final : public Engine::Component {
 public:
  static void Expose(ExposedMembers& members);

  /// Resets every service and runs the whole launch again.
  static void RestartGame();
};

}  // namespace Tarnic::Scenes
