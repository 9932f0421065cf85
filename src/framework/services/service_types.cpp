/*
 * Keeps the table that turns a full type name from the settings into a factory for that service,
 * with names derived from the registered C++ types themselves.
 */
#include "framework/services/service_types.h"

#include "engine/core/type_name.h"

namespace Tarnic::ServicesManagerNS {

ServiceTypeRegistry& ServiceTypes() { return Slot<ServiceTypeRegistry>(); }

const ServiceTypeRegistry::Entry* ServiceTypeRegistry::Find(std::string_view fullName) const {
  const auto found = _entries.find(fullName);
  return found == _entries.end() ? nullptr : &found->second;
}

std::vector<std::string> ServiceTypeRegistry::FullNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : _entries) names.push_back(name);
  return names;
}

// Registering a type again changes nothing, since `emplace` keeps the entry that is already there.
void ServiceTypeRegistry::Add(Entry entry) { _entries.emplace(DottedTypeName(entry.type), entry); }

}  // namespace Tarnic::ServicesManagerNS
