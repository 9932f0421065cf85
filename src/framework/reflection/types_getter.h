#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnic::Reflection {
struct TypeInfo;
}

namespace Tarnic::Utils::TypesGetter {

/// Every described class, in the order of description.
[[nodiscard]] std::vector<const Reflection::TypeInfo*> GetAllTypes();

/// A full name without its namespaces and enclosing classes: "Foo" for "Game.Outer+Foo", "List<Foo>" for
/// "List<Game.Foo>".
[[nodiscard]] std::string GetSimpleName(std::string_view fullName);

template <template <class...> class Generic, class... Arguments>
void AcceptInstanceOf(const Generic<Arguments...>*);

/// Whether `ToCheck` is, or derives from, some instance of the class template `Generic`.
template <class ToCheck, template <class...> class Generic>
[[nodiscard]] constexpr bool IsSubclassOfRawGeneric() {
  return requires(const ToCheck* object) { AcceptInstanceOf<Generic>(object); };
}

}  // namespace Tarnic::Utils::TypesGetter
