#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/data/enum_names.h"
#include "framework/extensions/array_extension.h"

namespace Tarnic::Tools::Extensions {

/// Each way to pick an element throws `std::out_of_range` on an empty list.
namespace ListExtension {

using ArrayExtension::GetString;
using ArrayExtension::Print;
using ArrayExtension::Shuffle;
using ArrayExtension::Shuffled;

template <class T>
[[nodiscard]] bool IsInRange(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

template <class T>
[[nodiscard]] const T& RandomElement(const std::vector<T>& list, Random& random = Random::Shared()) {
  return random.Pick(list);
}

template <class T>
[[nodiscard]] const T& ClampElement(const std::vector<T>& list, int index) {
  return list.at(std::max(0, std::min(index, static_cast<int>(list.size()) - 1)));
}

/// Also throws for a negative index.
template <class T>
[[nodiscard]] const T& LoopElement(const std::vector<T>& list, int index) {
  if (list.empty() || index < 0) throw std::out_of_range("The index is out of range.");
  return list[index % list.size()];
}

/// Walks to and fro, giving each end twice: 0, 1, 2, 2, 1, 0.
template <class T>
[[nodiscard]] const T& PingPongElement(const std::vector<T>& list, int index) {
  const T& forward = LoopElement(list, index);
  return index / list.size() % 2 == 0 ? forward : list[list.size() - 1 - index % list.size()];
}

template <class T>
[[nodiscard]] std::vector<T> GetFirstXItem(const std::vector<T>& list, int count) {
  return {list.begin(), list.begin() + std::clamp(count, 0, static_cast<int>(list.size()))};
}

}  // namespace ListExtension

namespace IEnumerableExtensions {

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> sequence, std::type_identity_t<T> newElement) {
  sequence.push_back(std::move(newElement));
  return sequence;
}

/// 0 for an empty list.
template <class T>
[[nodiscard]] int GetRandomIndex(const std::vector<T>& list) {
  return Random::Shared().Range(0, static_cast<int>(list.size()));
}

template <class T>
[[nodiscard]] std::optional<T> GetRandomElement(const std::vector<T>& list) {
  return list.empty() ? std::nullopt : std::optional(list[GetRandomIndex(list)]);
}

template <class T, class Filter>
std::vector<T>& RemoveFilter(std::vector<T>& list, Filter filter) {
  std::erase_if(list, filter);
  return list;
}

/// Removes what the filter matches, and appends `newElement` once for each removal.
template <class T, class Filter>
std::vector<T>& ReplaceFilter(std::vector<T>& list, std::type_identity_t<T> newElement, Filter filter) {
  const size_t removed = std::erase_if(list, filter);
  list.insert(list.end(), removed, newElement);
  return list;
}

}  // namespace IEnumerableExtensions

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

namespace Vantoly {
namespace ListExtension = Tarnic::Tools::Extensions::ListExtension;
}
