#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/expose/exposed_representations.h"

namespace Tarnic::InGame::Editor {

/// A marked class as it is at one moment.
struct ExposedClass {
  /// Fields, then properties, then methods.
  std::vector<const ParentExposedRepresentation*> members;
  std::vector<Ref<Owner>> instances;
};

using Representations = std::vector<std::unique_ptr<const ParentExposedRepresentation>>;

/// Finds the marked classes, and keeps one representation of each of their members for as long as it lives.
class ExposedTypes {
 public:
  /// Looks the instances up afresh.
  [[nodiscard]] std::vector<ExposedClass> Survey();

  [[nodiscard]] const std::vector<const Reflection::TypeInfo*>& GetExposedTypes();
  [[nodiscard]] const Representations& GetExposedFields(const Reflection::TypeInfo& type);
  [[nodiscard]] const Representations& GetExposedProperties(const Reflection::TypeInfo& type);
  [[nodiscard]] const Representations& GetExposedMethods(const Reflection::TypeInfo& type);

 private:
  using Cache = std::map<const Reflection::TypeInfo*, Representations>;

  std::optional<std::vector<const Reflection::TypeInfo*>> _exposedTypes;
  Cache _exposedFields;
  Cache _exposedProperties;
  Cache _exposedMethods;
};

[[nodiscard]] std::vector<const Reflection::TypeInfo*> FindExposedClasses();
/// New representations of the class's marked members, in the order it lists them.
[[nodiscard]] Representations FindExposedFields(const Reflection::TypeInfo& type);
[[nodiscard]] Representations FindExposedProperties(const Reflection::TypeInfo& type);
[[nodiscard]] Representations FindExposedMethods(const Reflection::TypeInfo& type);

/// The scene components of the class, inactive ones included, or its loaded settings.
[[nodiscard]] std::vector<Ref<Owner>> GetInstancesOfType(const Reflection::TypeInfo& type);
/// "STATIC" for none.
[[nodiscard]] std::string GetInstanceName(const Owner* instance);

}  // namespace Tarnic::InGame::Editor
