/*
 * Keeps the registry of class descriptions and flattens inheritance as it fills: a class being
 * added receives copies of its base's members, so readers need no walk up the chain. A base
 * therefore has to be complete when a derived class is added, since nothing is passed down
 * afterwards.
 */
#include "framework/reflection/type_info.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnic::Reflection {
namespace {

/// A member of the same name hides the inherited one.
template <class Member>
void Inherit(std::vector<Member>& own, const std::vector<Member>& inherited) {
  for (const Member& member : inherited) {
    // Searching `own` rather than a separate set also drops a second inherited member of the same
    // name, so overloads from a base collapse to the first.
    if (std::ranges::find(own, member.name, &Member::name) == own.end()) own.push_back(member);
  }
}

}  // namespace

TypeRegistry& Types() { return Slot<TypeRegistry>(); }

const TypeInfo& TypeRegistry::Add(TypeInfo type, const std::type_info* base) {
  if (const TypeInfo* known = Find(type.type)) return *known;
  if (base) {
    const TypeInfo* inherited = Find(*base);
    if (!inherited) throw std::logic_error("The base of " + type.fullName + " must be described first.");
    type.isExposed = type.isExposed || inherited->isExposed;
    Inherit(type.fields, inherited->fields);
    Inherit(type.properties, inherited->properties);
    Inherit(type.methods, inherited->methods);
  }
  // Growing a deque at its end leaves its elements in place, so this reference and the pointers
  // from `Find` stay valid.
  return _types.emplace_back(std::move(type));
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  const auto found = std::ranges::find(_types, type, &TypeInfo::type);
  return found == _types.end() ? nullptr : &*found;
}

}  // namespace Tarnic::Reflection
