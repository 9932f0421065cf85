#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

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
}  // namespace Tarnic::Tools::Extensions

namespace Vantoly {
namespace ListExtension = Tarnic::Tools::Extensions::ListExtension;
}
