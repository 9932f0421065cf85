/*
 * Owns the wrappers of the services and finds them by type or full name. `_services` holds them in
 * order of registration and `_servicesByType` points to the same objects, so the two must change
 * together. Status and progress are kept here too, for `ServicesInitializer` to advance.
 */
#include "framework/services/services_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"

namespace Tarnic::ServicesManagerNS {

ServicesManager::~ServicesManager() { DestroyServices(); }

ServicesManager& ServicesManager::Instance() { return Slot<ServicesManager>(); }

ServiceStatus ServicesManager::GetServiceStatus(std::type_index type) const {
  const ServiceWrapper* wrapper = GetServiceWrapper(type);
  return wrapper ? wrapper->Status() : ServiceStatus::UNKNOWN;
}

ServiceWrapper* ServicesManager::GetServiceWrapper(std::type_index type) const {
  if (ServiceWrapper* wrapper = FindWrapper(type)) return wrapper;

  // An empty registry gets its own message, as there are no available services to list.
  if (_services.empty()) {
    Log::Error(
        fmt::format("[ServicesManager] Failed to get service '{}' status, ServicesManager is not yet ready to "
                    "provide services' statuses.",
                    DottedTypeName(type)));
    return nullptr;
  }
  Log::Error(fmt::format("[ServicesManager] Type '{}' is not a service.", DottedTypeName(type)));
  std::string available = "[ServicesManager] Available services are : ";
  for (const auto& wrapper : _services) available += "\n" + wrapper->TypeName();
  Log::Error(available);
  return nullptr;
}

ServiceWrapper* ServicesManager::FindWrapper(std::type_index type) const {
  const auto found = _servicesByType.find(type);
  return found == _servicesByType.end() ? nullptr : found->second;
}

ServiceWrapper* ServicesManager::FindWrapper(std::string_view fullName) const {
  // A linear scan, since only types are indexed. The name must match in full, namespaces and case
  // included.
  const auto found = std::ranges::find(_services, fullName, &ServiceWrapper::TypeName);
  return found == _services.end() ? nullptr : found->get();
}

bool ServicesManager::CheckInitialized(std::type_index type) const {
  if (GetServiceStatus(type) == ServiceStatus::SUCCESS) return true;
  Log::Error(
      fmt::format("[ServicesManager] Failed to get service '{}', it's not initialized yet!", DottedTypeName(type)));
  return false;
}

void ServicesManager::RegisterService(std::unique_ptr<ServiceWrapper> wrapper) {
  // The map is tried first, so a duplicate throws before either container has changed, and the
  // rejected wrapper is freed with the parameter.
  if (!_servicesByType.emplace(wrapper->Type(), wrapper.get()).second) {
    throw std::invalid_argument(fmt::format("The service '{}' is listed more than once.", wrapper->TypeName()));
  }
  _services.push_back(std::move(wrapper));
}

void ServicesManager::ResetServicesRegistry() {
  DestroyServices();
  _status = ServicesLocatorStatus::INSTANTIATING;
  _initProgress = 0;
}

/// All end before any is freed, so that no destructor reaches a service that is already gone.
void ServicesManager::DestroyServices() {
  for (const auto& wrapper : _services) {
    if (Owner* service = wrapper->Instance<Owner>()) service->EndLifetime();
  }
  _servicesByType.clear();
  // The member is emptied before any wrapper is freed, so a destructor that looks for a service
  // finds none. The last registered goes first.
  auto services = std::exchange(_services, {});
  while (!services.empty()) services.pop_back();
}

}  // namespace Tarnic::ServicesManagerNS
