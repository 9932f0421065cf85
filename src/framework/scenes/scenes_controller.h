#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_manager.h"
#include "framework/prelude.h"

// Inside `Tarnic` this namespace hides the engine's `Scenes()`: write `Engine::Scenes()`.
namespace Tarnic::Scenes {

using Operation = std::shared_ptr<SceneOperation>;

/// Loads and unloads scenes, around an optional persistent one that is never unloaded.
/// A refusal is logged and changes nothing: its task succeeds, and its operation is null.
class IScenesController {
 public:
  virtual ~IScenesController() = default;

  [[nodiscard]] virtual Scene& ActiveScene() const = 0;
  /// Moves the object into the persistent scene.
  virtual void Persist(SceneObject& objectToPersist) = 0;
  virtual void SetPersistentScene(const std::string& sceneName) = 0;

  /// Unloads the active scene, then adds the other and makes it active.
  virtual Task<> TransitionToScene(std::string toSceneName) = 0;
  virtual Task<> LoadScene(std::string sceneName, bool additive, bool setAsActiveScene) = 0;
  virtual Task<> UnloadScene(std::string sceneName) = 0;

  // The same, started at once and not waited for.
  virtual Operation TransitionToSceneAsync(const std::string& toSceneName) = 0;
  virtual Operation LoadSceneAsync(const std::string& sceneName, bool additive, bool setAsActiveScene) = 0;
  virtual Operation UnloadSceneAsync(const std::string& sceneName) = 0;
};

}  // namespace Tarnic::Scenes
