/*
 * Registers a restart command that returns to scene 0. The services are reset first, so the
 * bootstrap scene is requested only once that call has returned.
 */
#include "framework/scenes/scenes_commands.h"

#include "engine/scene/scene_manager.h"
#include "framework/expose/expose.h"
#include "framework/services/services_initializer.h"

namespace Tarnic::Scenes {

void ScenesCommands::Expose(ExposedMembers& members) {
  members.Method("RestartGame", &RestartGame, {.autoCloseEditor = true});
}

void ScenesCommands::RestartGame() {
  constexpr int kBootstrapScene = 0;
  ServicesInitializer::Instance()->ResetAllServices();
  Engine::Scenes().Load(kBootstrapScene);
}

}  // namespace Tarnic::Scenes
