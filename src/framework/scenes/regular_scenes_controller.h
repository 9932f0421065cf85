#pragma once

#include <string>
#include <vector>

#include "engine/data/ordered_map.h"
#include "framework/scenes/scenes_controller.h"

namespace Tarnic::Scenes {

/// Loads scenes of the build by name. It knows only the scenes that it loaded or adopted.
class RegularScenesController : public Owner, public IScenesController {
 public:
  [[nodiscard]] Scene& ActiveScene() const override;
  void Persist(SceneObject& objectToPersist) override;
  void SetPersistentScene(const std::string& sceneName) override;

  Task<> TransitionToScene(std::string toSceneName) override;
  Task<> LoadScene(std::string sceneName, bool additive, bool setAsActiveScene) override;
  Task<> UnloadScene(std::string sceneName) override;

  Operation TransitionToSceneAsync(const std::string& toSceneName) override;
  Operation LoadSceneAsync(const std::string& sceneName, bool additive, bool setAsActiveScene) override;
  Operation UnloadSceneAsync(const std::string& sceneName) override;

 protected:
  /// Whether an active scene that someone else loaded may become the persistent one.
  [[nodiscard]] virtual bool AdoptsActiveScene() const { return true; }
  [[nodiscard]] virtual bool CanUnloadScene(const std::string& sceneName);

  [[nodiscard]] bool IsInTable(const std::string& sceneName);
  [[nodiscard]] const Ref<Scene>& PersistentScene() const { return _persistentScene; }

 private:
  /// A scene that is loaded, or on its way.
  struct Entry {
    Operation load;
    Ref<Scene> adopted;

    [[nodiscard]] Ref<Scene> GetScene() const { return load ? load->GetScene() : adopted; }
    [[nodiscard]] bool IsClosed() const { return (!load || load->IsDone()) && !GetScene(); }
  };

  [[nodiscard]] bool CanLoadScene(const std::string& sceneName);
  /// What must go for a load that is not additive, which with a persistent scene is carried out as an additive one.
  [[nodiscard]] std::vector<std::string> ScenesToReplace(bool additive) const;
  Operation StartLoad(const std::string& sceneName, bool additive, bool setAsActiveScene);

  OrderedMap<std::string, Entry> _scenes;
  Ref<Scene> _persistentScene;
};

}  // namespace Tarnic::Scenes
