/*
 * Turns reflection data into what the editor lists: the marked classes, one representation for
 * each member, and the instances that live now. Survey joins these: the class list and the
 * representations come from caches filled on first request, while the instances are searched for
 * anew on each call. The members in an ExposedClass are plain pointers into those caches, so a
 * survey must not outlive the ExposedTypes that made it. The free Find functions do the uncached
 * work behind the caches.
 */
#include "editor/core/exposed_types.h"

#include <fmt/format.h>

#include "engine/scene/scene_manager.h"
#include "framework/reflection/types_getter.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::InGame::Editor {
namespace {

using Reflection::TypeInfo;

template <class Representation, class Infos>
Representations Represent(const TypeInfo& type, const Infos& infos) {
  Representations members;
  for (const auto& info : infos) members.push_back(std::make_unique<Representation>(type, info));
  return members;
}

// The key is the address of the TypeInfo, and find runs only when that key is new. A class without
// members is remembered as an empty list and not searched again. The returned reference stays
// valid while other classes are added, because a std::map does not move its entries.
template <class Cache>
const Representations& FindOnce(Cache& cache, const TypeInfo& type, Representations (*find)(const TypeInfo&)) {
  const auto [entry, isNew] = cache.try_emplace(&type);
  if (isNew) entry->second = find(type);
  return entry->second;
}

}  // namespace

std::vector<ExposedClass> ExposedTypes::Survey() {
  std::vector<ExposedClass> classes;
  for (const TypeInfo* type : GetExposedTypes()) {
    ExposedClass& exposed = classes.emplace_back(ExposedClass{.instances = GetInstancesOfType(*type)});
    // With two fields, no properties and one method, the class gets three members, the method
    // last.
    for (const auto* members : {&GetExposedFields(*type), &GetExposedProperties(*type), &GetExposedMethods(*type)}) {
      for (const auto& member : *members) exposed.members.push_back(member.get());
    }
  }
  return classes;
}

const std::vector<const TypeInfo*>& ExposedTypes::GetExposedTypes() {
  // The optional tells "not searched yet" from "searched, none found", so an empty result is kept
  // too.
  if (!_exposedTypes) _exposedTypes = FindExposedClasses();
  return *_exposedTypes;
}

const Representations& ExposedTypes::GetExposedFields(const TypeInfo& type) {
  return FindOnce(_exposedFields, type, FindExposedFields);
}

const Representations& ExposedTypes::GetExposedProperties(const TypeInfo& type) {
  return FindOnce(_exposedProperties, type, FindExposedProperties);
}

const Representations& ExposedTypes::GetExposedMethods(const TypeInfo& type) {
  return FindOnce(_exposedMethods, type, FindExposedMethods);
}

std::vector<const TypeInfo*> FindExposedClasses() {
  std::vector<const TypeInfo*> types = Utils::TypesGetter::GetAllTypes();
  std::erase_if(types, [](const TypeInfo* type) { return !type->isExposed; });
  return types;
}

Representations FindExposedFields(const TypeInfo& type) {
  return Represent<ExposedFieldRepresentation>(type, type.fields);
}

Representations FindExposedProperties(const TypeInfo& type) {
  return Represent<ExposedPropertyRepresentation>(type, type.properties);
}

Representations FindExposedMethods(const TypeInfo& type) {
  return Represent<ExposedMethodRepresentation>(type, type.methods);
}

std::vector<Ref<Owner>> GetInstancesOfType(const TypeInfo& type) {
  std::vector<Ref<Owner>> instances;
  switch (type.kind) {
    case TypeInfo::Kind::Component:
      for (Component* component : Engine::Scenes().FindAll<Component>(Inactive::Include)) {
        // An object waiting to be destroyed can still turn up in the search; it is passed over so
        // that no row is built on it.
        if (type.isInstance(*component) && !component->Object().IsDestroyPending()) instances.emplace_back(component);
      }
      break;
    case TypeInfo::Kind::SettingsAsset:
      for (SettingsAsset* asset : Slot<LoadedSettings>().All()) {
        if (type.isInstance(*asset)) instances.emplace_back(asset);
      }
      break;
    case TypeInfo::Kind::Other:
      // The class still appears in a survey with its members, but with no instances.
      Log::Info(fmt::format("Could not find instances of '{}': This type is not supported yet!",
                            Utils::TypesGetter::GetSimpleName(type.fullName)));
      break;
  }
  return instances;
}

std::string GetInstanceName(const Owner* instance) {
  if (!instance) return "STATIC";
  // This is the name of the scene object, so two components on one object share it.
  if (const auto* component = dynamic_cast<const Component*>(instance)) return component->Object().Name();
  if (const auto* asset = dynamic_cast<const SettingsAsset*>(instance)) return asset->Name();
  return "NO_NAME";
}

}  // namespace Tarnic::InGame::Editor
