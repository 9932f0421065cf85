#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/expose/expose_attributes.h"
#include "framework/reflection/value_type.h"

/// Classes described at run time. A class lists its members itself: see `expose/expose.h`.
namespace Tarnic::Reflection {

struct MemberInfo {
  std::string name;
  /// A static member ignores the instance it is given; any other throws unless that is one of its class.
  bool isStatic = false;
  InGame::Editor::ParentExposeAttribute mark;
};

/// A field or a property.
struct ValueMemberInfo : MemberInfo {
  InGame::Editor::ParentEditableExposeAttribute editableMark;
  const ValueType* valueType = nullptr;
  std::function<Value(Owner* instance)> get;
  /// Empty for a property without a setter.
  std::function<void(Owner* instance, const Value&)> set;
};
using FieldInfo = ValueMemberInfo;
using PropertyInfo = ValueMemberInfo;

struct ParameterInfo {
  std::string name;
  const ValueType* type = nullptr;
};

struct MethodInfo : MemberInfo {
  std::vector<ParameterInfo> parameters;
  /// Takes exactly one argument for each parameter.
  std::function<void(Owner* instance, std::span<const Value> arguments)> invoke;
};

/// One class, with its own members in the order listed and then those it inherits.
struct TypeInfo {
  enum class Kind { Component, SettingsAsset, Other };

  std::type_index type;
  std::string fullName;
  Kind kind = Kind::Other;
  bool (*isInstance)(const Owner&) = nullptr;
  /// Whether it, or a class it derives from, carries the class mark. Member marks count only then.
  bool isExposed = false;

  std::vector<FieldInfo> fields;
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;
};

/// The described classes. A description stays where it is for the rest of the run.
class TypeRegistry {
 public:
  /// `base`, if given, must have been added. A class that is already described stays as it is.
  const TypeInfo& Add(TypeInfo type, const std::type_info* base);
  /// Null for a class that is not described.
  [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
  [[nodiscard]] const std::deque<TypeInfo>& All() const { return _types; }

 private:
  std::deque<TypeInfo> _types;
};

[[nodiscard]] TypeRegistry& Types();

}  // namespace Tarnic::Reflection
