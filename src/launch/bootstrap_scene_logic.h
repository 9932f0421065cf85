#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarnic::Loading {

/// The program's first step: fixes the frame rate and moves on to the persistent scene.
class BootstrapSceneLogic final : public Component {
 public:
  /// Holds the launch until a key or button goes down.
  bool waitForDebugger = false;

 private:
  void OnStart() override;
  void Update() override;
  void LoadScene();
};

}  // namespace Tarnic::Loading
