#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/data/enum_names.h"
#include "framework/extensions/list_extension.h"

namespace Tarnic::Tools::Extensions {

/// Helpers over the members of an enumeration.
namespace EnumUtils {

/// In ascending order.
template <NamedEnum E>
[[nodiscard]] std::vector<E> GetValues() {
  std::vector<E> values = EnumValues<E>();
  std::ranges::sort(values);
  return values;
}
template <NamedEnum E>
[[nodiscard]] std::vector<E> GetValuesAsList() {
  return GetValues<E>();
}
/// The argument only names the type.
template <NamedEnum E>
[[nodiscard]] std::vector<E> GetEnumValues(E /*member*/) {
  return GetValues<E>();
}

template <NamedEnum E>
[[nodiscard]] E LoopElement(int index) {
  return ListExtension::LoopElement(GetValues<E>(), index);
}

template <NamedEnum E>
[[nodiscard]] E RandomElement() {
  return ListExtension::RandomElement(GetValues<E>());
}

/// Whether every bit of `flag` is set in `value`.
template <class E>
  requires std::is_enum_v<E>
[[nodiscard]] constexpr bool HasFlag(E value, E flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace EnumUtils
}  // namespace Tarnic::Tools::Extensions
