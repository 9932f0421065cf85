#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/reflection/type_info.h"

namespace Tarnic::InGame::Editor {

/// One exposed member of one marked class, as the editor, the favourites and the command line use it.
/// `instance` is the object whose member is meant, and null for a static member. Every failure reaches the caller.
class ParentExposedRepresentation {
 public:
  virtual ~ParentExposedRepresentation() = default;

  /// The marked class, also when the member is inherited.
  [[nodiscard]] const Reflection::TypeInfo& Type() const { return _type; }
  [[nodiscard]] const std::string& Name() const { return _member.name; }
  [[nodiscard]] bool IsStatic() const { return _member.isStatic; }
  [[nodiscard]] const ParentExposeAttribute& ExposeAttribute() const { return _member.mark; }
  /// Null for a method.
  [[nodiscard]] virtual const ParentEditableExposeAttribute* EditableExposeAttribute() const { return nullptr; }
  /// The mark's group, or else the class's simple name.
  [[nodiscard]] std::string GroupName() const;

  /// The stable part of the key under which the member is stored as a favourite.
  [[nodiscard]] std::string GetFavoriteKey() const;
  /// The member's name and, in parentheses, what it would be set to or run with.
  [[nodiscard]] std::string GetCommandKey(Owner* instance) const;

  /// Assigns the field or property, or runs the method.
  virtual void Set(Owner* instance, std::span<const Value> args) const = 0;
  /// The current value, or the method's current arguments.
  [[nodiscard]] virtual std::vector<Value> Get(Owner* instance) const = 0;
  /// The declared type of each element of `Get`.
  [[nodiscard]] virtual std::vector<const Reflection::ValueType*> ArgumentTypes() const = 0;

 protected:
  ParentExposedRepresentation(const Reflection::TypeInfo& type, const Reflection::MemberInfo& member)
      : _type(type), _member(member) {}

 private:
  const Reflection::TypeInfo& _type;
  const Reflection::MemberInfo& _member;
};

/// What fields and properties share.
class ExposedValueRepresentation : public ParentExposedRepresentation {
 public:
  ExposedValueRepresentation(const Reflection::TypeInfo& type, const Reflection::ValueMemberInfo& member)
      : ParentExposedRepresentation(type, member), _member(member) {}

  [[nodiscard]] const Reflection::ValueType& ValueType() const { return *_member.valueType; }
  [[nodiscard]] bool CanWrite() const { return static_cast<bool>(_member.set); }

  [[nodiscard]] const ParentEditableExposeAttribute* EditableExposeAttribute() const override;
  /// Without an argument it assigns null, which is the type's default.
  void Set(Owner* instance, std::span<const Value> args) const override;
  [[nodiscard]] std::vector<Value> Get(Owner* instance) const override { return {_member.get(instance)}; }
  [[nodiscard]] std::vector<const Reflection::ValueType*> ArgumentTypes() const override { return {_member.valueType}; }

 private:
  const Reflection::ValueMemberInfo& _member;
};

class ExposedFieldRepresentation final : public ExposedValueRepresentation {
 public:
  using ExposedValueRepresentation::ExposedValueRepresentation;
};

class ExposedPropertyRepresentation final : public ExposedValueRepresentation {
 public:
  using ExposedValueRepresentation::ExposedValueRepresentation;
};

class ExposedMethodRepresentation final : public ParentExposedRepresentation {
 public:
  ExposedMethodRepresentation(const Reflection::TypeInfo& type, const Reflection::MethodInfo& method);

  [[nodiscard]] const std::vector<Reflection::ParameterInfo>& ParameterInfos() const { return _method.parameters; }

  /// The arguments are used once: `Get` does not change.
  void Set(Owner* instance, std::span<const Value> args) const override { _method.invoke(instance, args); }
  [[nodiscard]] std::vector<Value> Get(Owner* /*instance*/) const override { return _parameters; }
  [[nodiscard]] std::vector<const Reflection::ValueType*> ArgumentTypes() const override;

 private:
  const Reflection::MethodInfo& _method;
  std::vector<Value> _parameters;
};

/// A remembered argument of a method's parameter row.
struct ExposedParameterRepresentation {
  /// The class's full name, the method's name and its parameter types.
  std::string methodName;
  std::string parameterName;
  const Reflection::ValueType* parameterType = nullptr;
  Value parameterValue;

  [[nodiscard]] bool IsSameArgument(const ExposedParameterRepresentation& other) const {
    return methodName == other.methodName && parameterName == other.parameterName &&
           parameterType == other.parameterType;
  }
};

}  // namespace Tarnic::InGame::Editor
