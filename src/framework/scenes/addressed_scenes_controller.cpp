/*
 * Narrows the regular controller for scenes known by address. The calls that would return an
 * operation throw before they touch any scene, while the task-based ones are inherited and reach
 * the unload check here through its virtual call.
 */
#include "framework/scenes/addressed_scenes_controller.h"

#include <stdexcept>

namespace Tarnic::Scenes {
namespace {

[[noreturn]] void ThrowNotImplemented() {
  throw std::logic_error("Operation handles are not implemented for addressed scenes.");
}

}  // namespace

Operation AddressedScenesController::TransitionToSceneAsync(const std::string&) { ThrowNotImplemented(); }
Operation AddressedScenesController::LoadSceneAsync(const std::string&, bool, bool) { ThrowNotImplemented(); }
Operation AddressedScenesController::UnloadSceneAsync(const std::string&) { ThrowNotImplemented(); }

bool AddressedScenesController::CanUnloadScene(const std::string& address) {
  // Compares exactly, case included, where the base class ignores case.
  if (PersistentScene() && PersistentScene()->Name() == address) {
    Log::Error("Tried to unload the persistent scene " + address + ".");
    return false;
  }
  if (IsInTable(address)) return true;
  Log::Warning("Tried to unload a scene not loaded " + address);
  return false;
}

}  // namespace Tarnic::Scenes
