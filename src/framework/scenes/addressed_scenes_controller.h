#pragma once

#include <string>

#include "framework/scenes/regular_scenes_controller.h"

namespace Tarnic::Scenes {

/// Loads scenes by address, which for a scene is its exact name. It offers no operation handles: those calls throw.
class AddressedScenesController final : public RegularScenesController {
 public:
  Operation TransitionToSceneAsync(const std::string& toSceneName) override;
  Operation LoadSceneAsync(const std::string& sceneName, bool additive, bool setAsActiveScene) override;
  Operation UnloadSceneAsync(const std::string& sceneName) override;

 private:
  [[nodiscard]] bool AdoptsActiveScene() const override { return false; }
  [[nodiscard]] bool CanUnloadScene(const std::string& address) override;
};

}  // namespace Tarnic::Scenes
