/*
 * Looks up fields and properties by name in the type registry and writes properties through their
 * described setters. Both getters share one search, and the setter builds on the property getter.
 */
#include "framework/reflection/introspection_extensions.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnic::Extensions::IntrospectionExtensions {
namespace {

using Reflection::TypeInfo;
using Reflection::ValueMemberInfo;

// The member pointer selects which list of the type is searched, fields or properties.
const ValueMemberInfo* Find(const Owner& object, std::vector<ValueMemberInfo> TypeInfo::* members,
                            std::string_view name) {
  // typeid sees the object's dynamic type, so a base reference still finds the derived class's
  // members.
  const TypeInfo* type = Reflection::Types().Find(typeid(object));
  if (!type) return nullptr;
  const auto found = std::ranges::find(type->*members, name, &ValueMemberInfo::name);
  return found == (type->*members).end() ? nullptr : &*found;
}

}  // namespace

const Reflection::FieldInfo* GetSpecificField(const Owner& object, std::string_view name) {
  return Find(object, &TypeInfo::fields, name);
}

const Reflection::PropertyInfo* GetSpecificProperty(const Owner& object, std::string_view name) {
  return Find(object, &TypeInfo::properties, name);
}

bool SetPropertyValue(Owner& object, std::string_view name, const Value& value) {
  const Reflection::PropertyInfo* property = GetSpecificProperty(object, name);
  if (!property) return false;
  if (!property->set) throw std::logic_error("The property '" + property->name + "' has no setter.");
  // Null skips the conversion and reaches the setter as it is. Otherwise conversion comes first,
  // so a value that fails to convert leaves the property untouched.
  property->set(&object, value.IsNull() ? value : property->valueType->convert(value));
  return true;
}

}  // namespace Tarnic::Extensions::IntrospectionExtensions
