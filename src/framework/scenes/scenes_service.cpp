/*
 * Builds the controller named by the settings when the service starts, and places the command
 * component on a host object of its own. A reset undoes both, after which `AsyncInit` can build
 * them again.
 */
#include "framework/scenes/scenes_service.h"

#include <stdexcept>

#include "framework/scenes/addressed_scenes_controller.h"
#include "framework/scenes/scenes_service_settings.h"

namespace Tarnic::Scenes {
namespace {

std::unique_ptr<IScenesController> CreateController(SCENES_CONTROLLER_TYPE type) {
  switch (type) {
    case SCENES_CONTROLLER_TYPE::REGULAR: return std::make_unique<RegularScenesController>();
    case SCENES_CONTROLLER_TYPE::ADDRESSED: return std::make_unique<AddressedScenesController>();
  }
  // Reached only by a value that is neither enumerator, which a cast can produce.
  throw std::out_of_range("There is no scenes controller of type " + EnumName(type) + ".");
}

}  // namespace

Task<ServiceInitializationResponse> ScenesService::AsyncInit() {
  const auto settings = ScenesServiceSettings::Instance();
  if (!settings) throw std::runtime_error("The scenes service has no settings.");
  _scenesController = CreateController(settings->ScenesControllerType());

  // The host comes after the steps that can throw over settings, so a failure there leaves no
  // stray command object.
  SceneObject& host = SceneObject::Create("ScenesCommands");
  host.KeepAcrossLoads();  // the editor offers a command only while its class has an instance
  _commands = host.Add<ScenesCommands>();
  co_return ServiceInitializationResponse::Success;
}

void ScenesService::ResetService() {
  _scenesController.reset();
  // The check lets a reset run before the service has started, or twice in a row.
  if (_commands) _commands->Object().Destroy();
  _commands = nullptr;
}

IScenesController& ScenesService::Controller() const {
  if (!_scenesController) throw std::logic_error("The scenes service has not started.");
  return *_scenesController;
}

}  // namespace Tarnic::Scenes
