/*
 * Collects pointers to the registry's own descriptions, not copies, and shortens full type names.
 */
#include "framework/reflection/types_getter.h"

#include "framework/reflection/type_info.h"

namespace Tarnic::Utils::TypesGetter {

std::vector<const Reflection::TypeInfo*> GetAllTypes() {
  std::vector<const Reflection::TypeInfo*> types;
  for (const Reflection::TypeInfo& type : Reflection::Types().All()) types.push_back(&type);
  return types;
}

std::string GetSimpleName(std::string_view fullName) {
  constexpr std::string_view kList = "List<";
  // The closing bracket travels with the element: "List<Game.Foo>" becomes "List<" plus the short
  // form of "Game.Foo>", which is "Foo>". Nested lists unwind the same way.
  if (fullName.starts_with(kList)) return std::string(kList) + GetSimpleName(fullName.substr(kList.size()));

  const size_t separator = fullName.find_last_of(".+");
  return std::string(separator == std::string_view::npos ? fullName : fullName.substr(separator + 1));
}

}  // namespace Tarnic::Utils::TypesGetter
