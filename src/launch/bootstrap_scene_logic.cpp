/*
 * Sets the target frame rate, then loads the next scene at once or, when told to wait, on the
 * first input.
 */
#include "launch/bootstrap_scene_logic.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"

namespace Tarnic::Loading {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kPersistentSceneIndex = 1;

}  // namespace

void BootstrapSceneLogic::OnStart() {
  Time::SetTargetFrameRate(kFramesPerSecond);
  if (!waitForDebugger) LoadScene();
}

void BootstrapSceneLogic::Update() {
  if (waitForDebugger && GetInput().WasAnythingPressed()) LoadScene();
}

void BootstrapSceneLogic::LoadScene() {
  Engine::Scenes().Load(kPersistentSceneIndex);
  // Keeps a later key press from loading the scene again through Update.
  SetEnabled(false);
}

}  // namespace Tarnic::Loading
