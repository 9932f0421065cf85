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

/// Finds the marked classes, and keeps one representation of each of their members for as long as it lives.
class ExposedTypes {
 public:
  /// Looks the instances up afresh.
  [[nodiscard]] std::vector<ExposedClass> Survey();

 private:
  using Members = std::vector<std::unique_ptr<const ParentExposedRepresentation>>;

  std::optional<std::vector<const Reflection::TypeInfo*>> _exposedTypes;
  std::map<const Reflection::TypeInfo*, Members> _exposedMembers;
};

[[nodiscard]] std::vector<const Reflection::TypeInfo*> FindExposedClasses();
/// The scene components of the class, inactive ones included, or its loaded settings.
[[nodiscard]] std::vector<Ref<Owner>> GetInstancesOfType(const Reflection::TypeInfo& type);
/// "STATIC" for none.
[[nodiscard]] std::string GetInstanceName(const Owner* instance);

}  // namespace Tarnic::InGame::Editor
