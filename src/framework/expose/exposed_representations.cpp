#include "framework/expose/exposed_representations.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/text.h"
#include "framework/reflection/types_getter.h"

namespace Tarnic::InGame::Editor {

std::string ParentExposedRepresentation::GroupName() const {
  return _member.mark.groupName.empty() ? Utils::TypesGetter::GetSimpleName(_type.fullName) : _member.mark.groupName;
}

std::string ParentExposedRepresentation::GetFavoriteKey() const {
  return fmt::format("favorite-{}.{}", _type.fullName, Name());
}

std::string ParentExposedRepresentation::GetCommandKey(Owner* instance) const {
  std::vector<std::string> texts;
  for (const Value& value : Get(instance)) texts.push_back(value.ToString());
  return fmt::format("{}({})", Name(), Text::Join(texts, ","));
}

const ParentEditableExposeAttribute* ExposedValueRepresentation::EditableExposeAttribute() const {
  return &_member.editableMark;
}

void ExposedValueRepresentation::Set(Owner* instance, std::span<const Value> args) const {
  if (!CanWrite()) throw std::logic_error(fmt::format("The property '{}' has no setter.", Name()));
  _member.set(instance, args.empty() ? Value() : args.front());
}

ExposedMethodRepresentation::ExposedMethodRepresentation(const Reflection::TypeInfo& type,
                                                         const Reflection::MethodInfo& method)
    : ParentExposedRepresentation(type, method), _method(method) {
  for (const Reflection::ParameterInfo& parameter : method.parameters) {
    // A pair of quotes lets an empty text show in the command.
    const bool isText = parameter.type->kind == Reflection::ValueType::Kind::String;
    _parameters.push_back(isText ? Value("\"\"") : parameter.type->defaultValue);
  }
}

std::vector<const Reflection::ValueType*> ExposedMethodRepresentation::ArgumentTypes() const {
  std::vector<const Reflection::ValueType*> types;
  for (const Reflection::ParameterInfo& parameter : _method.parameters) types.push_back(parameter.type);
  return types;
}

}  // namespace Tarnic::InGame::Editor
