/*
 * Takes the services from names in the settings to a finished start-up run. `OnCreate` makes the
 * first instance the live one and, as the settings ask, creates and starts the services.
 * `RunStartUp` walks them in order, while `InitializeService` and `InitializeDependencies` call
 * each other to start what a service needs first. The registry's status steers this: a run needs
 * at least `INSTANTIATED`, and stops when it finds anything but `INITIALIZING` after a service's
 * turn. `ResetServices` puts the status back so that another run can start.
 */
#include "framework/services/services_initializer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_manager.h"
#include "framework/logging/tarn_log.h"
#include "framework/reflection/types_getter.h"
#include "framework/services/initialization_order.h"
#include "framework/services/services_initializer_settings.h"
#include "framework/services/services_manager_events.h"
#include "framework/services/start_up_report.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::ServicesManagerNS {
namespace {

using enum ServicesLocatorStatus;

struct LiveInitializer {
  Ref<ServicesInitializer> instance;
};

void LogFailure(const ServiceWrapper& wrapper, const ServiceInitializationResponse& response) {
  if (response.Status() == ServiceStatus::FAILURE) {
    TarnLog::Error(fmt::format("Service error: Failed to Init service of type {}. {}", wrapper.TypeName(),
                               response.Details().value_or("")));
  } else {
    TarnLog::Error(fmt::format("Service error: Service of type {} should not return {} after initializing.",
                               wrapper.TypeName(), EnumName(response.Status())));
  }
}

}  // namespace

Ref<ServicesInitializer> ServicesInitializer::Instance() { return Slot<LiveInitializer>().instance; }

std::string ServicesInitializer::GetInitializationError() { return StartUpReport::Describe(); }

void ServicesInitializer::OnCreate() {
  // A later instance leaves before it touches the shared registry, so the live services stay as
  // they are.
  if (Instance()) return Object().Destroy();
  Slot<LiveInitializer>().instance = this;
  Object().KeepAcrossLoads();

  const auto settings = ServicesInitializerSettings::Instance();
  if (!settings || !settings->instantiateServicesOnCreate) return;
  InstantiateServices();
  if (settings->initializeServicesOnCreate) TasksExtensions::HandleBackgroundException(InitializeServices());
}

void ServicesInitializer::InstantiateServices() {
  if (_registry._status > NOT_STARTED) return;
  // The status is `INSTANTIATING` from here on. If an early return below leaves it there,
  // `InitializeServices` answers `FAILED`.
  _registry.ResetServicesRegistry();

  const auto settings = ServicesInitializerSettings::Instance();
  if (!settings) return;
  if (!settings->registeredServices) {
    return TarnLog::Error(
        "There are no services in the list of registered services. Make sure that you have created "
        "the ServicesInitializerSettings properly.");
  }
  for (const std::string& listed : *settings->registeredServices) {
    // A name without a replacement stands for itself. If A is mapped to B and C, both are created
    // in A's place; an empty list drops A.
    for (const std::string& name : settings->replacedServices.GetOr(listed, {listed})) {
      // A name without a registered type is passed over, while a type that comes up twice makes
      // `RegisterService` throw.
      if (const auto* entry = ServiceTypes().Find(name)) _registry.RegisterService(GetOrCreateServiceInstance(*entry));
    }
  }
  _registry._status = INSTANTIATED;
}

std::unique_ptr<ServiceWrapper> ServicesInitializer::GetOrCreateServiceInstance(
    const ServiceTypeRegistry::Entry& entry) {
  for (Component* placed : Engine::Scenes().FindAll<Component>()) {
    // The type must match exactly; a placed component of a derived class is not taken for this
    // service.
    if (entry.type == typeid(*placed)) return std::make_unique<ServiceWrapper>(entry.type, *placed);
  }

  std::unique_ptr<Owner> service = entry.create();
  // A plain service is owned by its wrapper. A component is owned by the scene object it is
  // attached to, and its wrapper only refers to it.
  if (!dynamic_cast<Component*>(service.get())) return std::make_unique<ServiceWrapper>(entry.type, std::move(service));

  SceneObject& host = Object().AddChild(Utils::TypesGetter::GetSimpleName(DottedTypeName(entry.type)));
  Component& component = host.Attach(std::unique_ptr<Component>(static_cast<Component*>(service.release())));
  return std::make_unique<ServiceWrapper>(entry.type, component);
}

Task<ServicesLocatorStatus> ServicesInitializer::InitializeServices() {
  if (_registry._status < INSTANTIATED) {
    TarnLog::Error("Services are not yet instantiated, please call InstantiateServices method first!");
    return CompletedTask(FAILED);
  }
  if (_registry._status >= INITIALIZED) return CompletedTask(_registry._status);
  if (_registry._status == INITIALIZING) return _initTsc->GetTask();

  const auto settings = ServicesInitializerSettings::Instance();
  if (!settings) return CompletedTask(FAILED);

  // A reset leaves the source of the stopped run in place. The next run takes it over, so earlier
  // waiters get its outcome.
  if (!_initTsc) _initTsc.emplace();
  // Taken before the run starts, because `OnInitializationComplete` empties `_initTsc`.
  const Task<ServicesLocatorStatus> outcome = _initTsc->GetTask();
  _registry._status = INITIALIZING;
  TasksExtensions::HandleBackgroundException(RunStartUp(settings->failIfOneServiceFails));
  return outcome;
}

Task<> ServicesInitializer::RunStartUp(bool failIfOneServiceFails) {
  const std::vector<ServiceWrapper*> order = InitializationOrder(_registry);
  const double startTime = Time::Real();

  bool hasSucceeded = true;
  for (ServiceWrapper* wrapper : order) {
    // A failure is only remembered; the services after it still get their turn.
    if (!co_await InitializeService(wrapper, {})) hasSucceeded = false;
    if (_registry._status != INITIALIZING) co_return;  // that service asked for a reset
    // With four services each turn adds 0.25. The cap keeps rounding from passing 1, and the
    // assignment after the loop makes it exactly 1, even for an empty list.
    _registry._initProgress = std::min(1.0f, _registry._initProgress + 1.0f / static_cast<float>(order.size()));
    // A listener's fault must not leave the start-up hanging half way.
    Guarded(ServicesManagerEvents::InvokeOnServicesInitProgress);
  }
  _registry._initProgress = 1;

  // Without `failIfOneServiceFails` the run ends `INITIALIZED` even if every service failed.
  const ServicesLocatorStatus outcome = hasSucceeded || !failIfOneServiceFails ? INITIALIZED : FAILED;
  Guarded([&] { StartUpReport::SendAnalytics(outcome, static_cast<float>(Time::Real() - startTime)); });
  OnInitializationComplete(outcome);
}

// The chain is passed by value, so each branch carries only its own ancestors. If A needs B and C,
// and both need D, reaching D twice does not look like a cycle. If A needs B and B needs A, the
// second visit finds A in the chain and answers false.
Task<bool> ServicesInitializer::InitializeService(ServiceWrapper* wrapper, Chain chain) {
  if (wrapper->Status() == ServiceStatus::SUCCESS) co_return true;
  if (wrapper->Status() == ServiceStatus::FAILURE) co_return false;
  if (std::ranges::find(chain, wrapper) != chain.end()) co_return false;  // a cycle, which the ordering has logged
  chain.push_back(wrapper);
  // A service whose dependency failed is not run here; its own status does not become `FAILURE`,
  // and the report lists it as pending.
  if (!co_await InitializeDependencies(wrapper, std::move(chain))) co_return false;

  const auto response =
      co_await wrapper->InitializeService(ServicesInitializerSettings::Instance()->serviceInitTimeout);
  if (response.Status() != ServiceStatus::SUCCESS) LogFailure(*wrapper, response);
  co_return response.Status() == ServiceStatus::SUCCESS;
}

Task<bool> ServicesInitializer::InitializeDependencies(ServiceWrapper* wrapper, Chain chain) {
  for (const std::type_index type : wrapper->Dependencies()) {
    ServiceWrapper* dependency = FindDependency(*wrapper, type);
    if (!dependency) co_return false;
    if (co_await InitializeService(dependency, chain)) continue;

    TarnLog::Error(
        fmt::format("{} failed initializing so we are failing the initialization of {} too because it depends on it...",
                    dependency->TypeName(), wrapper->TypeName()));
    co_return false;
  }
  co_return true;
}

void ServicesInitializer::OnInitializationComplete(ServicesLocatorStatus outcome) {
  // The status comes first, since waiters and handlers may read it. The source is moved out before
  // it is settled, so that a waiter who resets and starts again gets a fresh one.
  _registry._status = outcome;
  std::exchange(_initTsc, std::nullopt)->SetResult(outcome);
  if (outcome == INITIALIZED) {
    ServicesManagerEvents::InvokeOnServicesInitialized();
  } else {
    ServicesManagerEvents::InvokeOnServicesInitializationFailed();
  }
}

void ServicesInitializer::ResetServices(const std::vector<const IService*>& additionalServices, RESET_MODE resetMode,
                                        bool forceNewSession) {
  StartUpReport::SendReset();
  // Ends a `RunStartUp` in progress, which therefore never reaches `OnInitializationComplete`.
  CancelTasks();

  for (const auto& wrapper : _registry.Services()) {
    const bool isListed = std::ranges::find(additionalServices, wrapper->Instance()) != additionalServices.end();
    // This covers services that are still running or never started, not just those that failed.
    const bool hasFailed = resetMode == RESET_MODE::ALSO_FAILED && wrapper->Status() != ServiceStatus::SUCCESS;
    if (isListed || hasFailed || resetMode == RESET_MODE::ALL) Guarded([&] { wrapper->ResetService(); });
  }

  // Services that were never created must not pass for a registry that is ready to start.
  if (_registry._status >= INSTANTIATED) _registry._status = INSTANTIATED;
  _registry._initProgress = 0;
  ServicesManagerEvents::InvokeOnServicesReset(forceNewSession);
}

}  // namespace Tarnic::ServicesManagerNS
