/*
 * Gives callers one entry point for scene work and forwards each call to the controller chosen at
 * start-up. `AsyncInit` has to run first, and after `ResetService` it has to run again.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/scenes/scenes_commands.h"
#include "framework/scenes/scenes_controller.h"
#include "framework/services/service.h"

namespace Tarnic::Scenes {

inline constexpr std::string_view kVersion = "1.1.0-preview-restart-command.3";

/// Loads and unloads scenes through the controller that its settings choose; see `IScenesController`.
/// Its operations throw while it is not started.
class ScenesService final : public Service {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  /// Loaded scenes stay loaded.
  void ResetService() override;

  void Persist(SceneObject& objectToPersist) { Controller().Persist(objectToPersist); }
  void SetPersistentScene(const std::string& sceneName) { Controller().SetPersistentScene(sceneName); }

  // This is no coroutine, so an unstarted service throws at the call itself and not through the
  // task. The controller takes its own copy of the name, so the caller's string need not outlive
  // the call.
  Task<> TransitionToScene(const std::string& toSceneName) { return Controller().TransitionToScene(toSceneName); }
  // The interface has no defaults, so they apply only through this class: `LoadScene("A")` asks
  // for a replacing load that makes "A" active.
  Task<> LoadScene(const std::string& sceneName, bool additive = false, bool setAsActiveScene = true) {
    return Controller().LoadScene(sceneName, additive, setAsActiveScene);
  }
  Task<> UnloadScene(const std::string& sceneName) { return Controller().UnloadScene(sceneName); }

  // With the addressed controller, the calls that return an `Operation` throw even after the
  // service has started.
  Operation TransitionToSceneAsync(const std::string& toSceneName) {
    return Controller().TransitionToSceneAsync(toSceneName);
  }
  Operation LoadSceneAsync(const std::string& sceneName, bool additive = false, bool setAsActiveScene = true) {
    return Controller().LoadSceneAsync(sceneName, additive, setAsActiveScene);
  }
  Operation UnloadSceneAsync(const std::string& sceneName) { return Controller().UnloadSceneAsync(sceneName); }

 private:
  [[nodiscard]] IScenesController& Controller() const;

  // Null before `AsyncInit` and after `ResetService`, which is how `Controller` recognises a
  // service that is not started.
  std::unique_ptr<IScenesController> _scenesController;
  Ref<ScenesCommands> _commands;
};

}  // namespace Tarnic::Scenes
