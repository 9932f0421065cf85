#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"
#include "framework/reflection/member_access.h"
#include "framework/reflection/type_info.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::InGame::Editor {

/// Offers a class's debug values and commands to the staff editor, a line for each. Never mark a secret.
///
///     void Cheats::Expose(ExposedMembers& members) {
///       members.Field("speed", &Cheats::_speed, {.groupName = "Cheats"}, {.slider = true, .min = 0, .max = 5});
///       members.Property("Money", &Cheats::Money);
///       members.Method("Give(amount, reason)", &Cheats::Give, {.autoCloseEditor = true});
///     }
///
/// `ExposeClass<Cheats>()` in the catalogue puts the class mark on it. The editor shows a class while it has a live
/// instance, which is a scene component or loaded settings.
class ExposedMembers {
 public:
  using Mark = ParentExposeAttribute;
  using EditableMark = ParentEditableExposeAttribute;

  explicit ExposedMembers(Reflection::TypeInfo& type) : _type(type) {}

  /// A data member or, for a static field, a static function that answers a reference to it.
  template <class Pointer>
  void Field(std::string name, Pointer field, Mark mark = {}, EditableMark editable = {}) {
    auto& info = _type.fields.emplace_back(Readable(std::move(name), field, std::move(mark), editable));
    info.set = [field](Owner* instance, const Value& value) {
      Reflection::Access(field, instance) = Reflection::FromValue<Reflection::AccessedType<Pointer>>(value);
    };
  }

  template <class Getter>
  void Property(std::string name, Getter getter, Mark mark = {}, EditableMark editable = {}) {
    _type.properties.push_back(Readable(std::move(name), getter, std::move(mark), editable));
  }
  template <class Getter, class Setter>
    requires(!std::is_class_v<Setter>)
  void Property(std::string name, Getter getter, Setter setter, Mark mark = {}, EditableMark editable = {}) {
    Property(std::move(name), getter, std::move(mark), editable);
    _type.properties.back().set = [setter](Owner* instance, const Value& value) {
      Reflection::Invoke(setter, instance, {&value, 1});
    };
  }

  /// `declaration` is the method's name and, in parentheses, those of its parameters if it has any.
  template <class Pointer>
  void Method(std::string_view declaration, Pointer method, Mark mark = {}) {
    using Parameters = Reflection::Signature<Pointer>::Parameters;
    Reflection::MethodInfo& info = AddMethod(declaration, TypesOf(static_cast<Parameters*>(nullptr)));
    info.isStatic = Reflection::kIsStatic<Pointer>;
    info.mark = std::move(mark);
    info.invoke = [method](Owner* instance, std::span<const Value> arguments) {
      Reflection::Invoke(method, instance, arguments);
    };
  }

 private:
  using TypeList = std::vector<const Reflection::ValueType*>;

  template <class Pointer>
  static Reflection::ValueMemberInfo Readable(std::string name, Pointer member, Mark mark, EditableMark editable) {
    return {{std::move(name), Reflection::kIsStatic<Pointer>, std::move(mark)},
            editable,
            &Reflection::ValueType::Of<Reflection::AccessedType<Pointer>>(),
            [member](Owner* instance) { return Reflection::ToValue(Reflection::Access(member, instance)); },
            {}};
  }
  template <class... T>
  static TypeList TypesOf(std::tuple<T...>*) {
    return {&Reflection::ValueType::Of<T>()...};
  }
  Reflection::MethodInfo& AddMethod(std::string_view declaration, const TypeList& parameterTypes);

  Reflection::TypeInfo& _type;
};

enum class ClassMark { None, Exposed };

/// Describes `T` with the members that its `Expose` lists. It inherits the members and the class mark of `Base`.
template <class T, class Base = void>
const Reflection::TypeInfo& DescribeClass(ClassMark mark = ClassMark::None) {
  using enum Reflection::TypeInfo::Kind;
  Reflection::TypeInfo type{.type = typeid(T), .fullName = DottedTypeName(typeid(T))};
  if (std::derived_from<T, Engine::Component>) type.kind = Component;
  if (std::derived_from<T, ServicesManagerNS::SettingsAsset>) type.kind = SettingsAsset;
  type.isInstance = [](const Owner& object) { return dynamic_cast<const T*>(&object) != nullptr; };
  type.isExposed = mark == ClassMark::Exposed;

  ExposedMembers members(type);
  if constexpr (requires { T::Expose(members); }) T::Expose(members);
  return Reflection::Types().Add(std::move(type), std::is_void_v<Base> ? nullptr : &typeid(Base));
}

/// The class mark.
template <class T, class Base = void>
const Reflection::TypeInfo& ExposeClass() {
  return DescribeClass<T, Base>(ClassMark::Exposed);
}

}  // namespace Tarnic::InGame::Editor

namespace Vantoly {
using Tarnic::InGame::Editor::ExposeClass;
}
