#pragma once

#include <optional>
#include <string_view>

#include "framework/reflection/type_info.h"

/// Reaches the members of a described class by name, the inherited ones included.
namespace Tarnic::Extensions::IntrospectionExtensions {

/// Null when there is none, or the object's class is not described.
[[nodiscard]] const Reflection::FieldInfo* GetSpecificField(const Owner& object, std::string_view name);
[[nodiscard]] const Reflection::PropertyInfo* GetSpecificProperty(const Owner& object, std::string_view name);

/// Nothing when the field is absent or holds nothing; throws when it holds something other than a T.
template <class T>
[[nodiscard]] std::optional<T> GetFieldValue(Owner& object, std::string_view name) {
  const Reflection::FieldInfo* field = GetSpecificField(object, name);
  return field ? Reflection::FromValue<std::optional<T>>(field->get(&object)) : std::nullopt;
}

/// False when there is no such property. Throws when the value does not convert or the property has no setter.
bool SetPropertyValue(Owner& object, std::string_view name, const Value& value);

}  // namespace Tarnic::Extensions::IntrospectionExtensions
