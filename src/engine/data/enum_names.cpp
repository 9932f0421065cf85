/*
 * Keeps an enumeration's members as a list and searches it from the front, so of two members with
 * one number, `NameOf` gives the one listed first.
 */
#include "engine/data/enum_names.h"

#include <algorithm>

#include "engine/data/text.h"

namespace Engine {

// Sets the names only; `EnumTable::Of` fills in the numbers afterwards, pairing them by position.
EnumTable::EnumTable(std::string_view typeName, std::string_view names) : _typeName(typeName) {
  for (const std::string& name : Text::Split(names, ',')) _members.push_back({std::string(Text::Trim(name))});
}

bool EnumTable::Has(std::int64_t number) const {
  return std::ranges::find(_members, number, &Member::number) != _members.end();
}

std::string EnumTable::NameOf(std::int64_t number) const {
  const auto member = std::ranges::find(_members, number, &Member::number);
  return member != _members.end() ? member->name : std::to_string(number);
}

std::optional<std::int64_t> EnumTable::NumberOf(std::string_view name) const {
  const auto member = std::ranges::find(_members, name, &Member::name);
  return member != _members.end() ? std::optional(member->number) : std::nullopt;
}

}  // namespace Engine
