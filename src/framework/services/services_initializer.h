#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/services/service_types.h"
#include "framework/services/services_manager.h"

namespace Tarnic::ServicesManagerNS {

/// Which services a reset reaches besides those it is given.
enum class RESET_MODE { ONLY_LIST, ALSO_FAILED, ALL };

/// Creates the listed services, starts them one at a time after their dependencies, and resets them for a retry or a
/// restart. The first one placed in a scene is kept across loads; any other removes itself.
class ServicesInitializer final : public Component {
 public:
  [[nodiscard]] static Ref<ServicesInitializer> Instance();
  /// The failed, slow and pending services as text for the support mail; empty when there are none.
  [[nodiscard]] static std::string GetInitializationError();

  /// Has an effect once per process.
  void InstantiateServices();
  /// Starts a run or joins the one in progress. After a finished run it answers that outcome, until a reset.
  Task<ServicesLocatorStatus> InitializeServices();

  /// A run in progress stops; whoever awaits it gets the outcome of the next one.
  void ResetServices(const std::vector<const IService*>& additionalServices = {},
                     RESET_MODE resetMode = RESET_MODE::ALSO_FAILED, bool forceNewSession = true);
  void ResetAllServices() { ResetServices({}, RESET_MODE::ALL); }

 private:
  /// The services waiting on each other, outermost first.
  using Chain = std::vector<const ServiceWrapper*>;

  void OnCreate() override;

  [[nodiscard]] std::unique_ptr<ServiceWrapper> GetOrCreateServiceInstance(const ServiceTypeRegistry::Entry& entry);
  Task<> RunStartUp(bool failIfOneServiceFails);
  Task<bool> InitializeService(ServiceWrapper* wrapper, Chain chain);
  Task<bool> InitializeDependencies(ServiceWrapper* wrapper, Chain chain);
  void OnInitializationComplete(ServicesLocatorStatus outcome);

  ServicesManager& _registry = ServicesManager::Instance();
  std::optional<TaskCompletionSource<ServicesLocatorStatus>> _initTsc;
};

}  // namespace Tarnic::ServicesManagerNS
