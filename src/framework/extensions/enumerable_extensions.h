#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/data/random.h"
#include "framework/prelude.h"

namespace Tarnic::Tools::Extensions {

/// Helpers over sequences: appending, random picks and filtering in place.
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
}  // namespace Tarnic::Tools::Extensions
