#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>

#include "engine/data/random.h"
#include "framework/extensions/object_extension.h"
#include "framework/prelude.h"

/// Helpers over anything with a size and an index.
namespace Tarnic::Extensions::ArrayExtension {

template <class Array>
using Element = std::ranges::range_value_t<Array>;

/// A default element for an empty array.
template <class Array>
[[nodiscard]] Element<Array> Random(const Array& array) {
  return std::empty(array) ? Element<Array>{} : Engine::Random::Shared().Pick(array);
}

/// -1 when absent.
template <class Array, class T>
[[nodiscard]] int IndexOf(const Array& array, const T& element) {
  const auto found = std::find(std::begin(array), std::end(array), element);
  return found == std::end(array) ? -1 : static_cast<int>(found - std::begin(array));
}

template <class Array>
[[nodiscard]] std::optional<Element<Array>> First(const Array& array) {
  return std::empty(array) ? std::nullopt : std::optional(*std::begin(array));
}

template <class Array>
[[nodiscard]] std::optional<Element<Array>> Last(const Array& array) {
  return std::empty(array) ? std::nullopt : std::optional(*std::rbegin(array));
}

/// The count in brackets, then the elements on indented lines.
template <class Array>
[[nodiscard]] std::string GetString(const Array& array) {
  std::string text = "[" + std::to_string(std::size(array)) + "]:\n";
  const char* lead = "\t";
  for (const auto& element : array) text += std::exchange(lead, ",\n\t") + ObjectExtension::TextOf(element);
  return text;
}

template <class Array>
void Print(const Array& array) {
  Log::Info(GetString(array));
}

template <class Array>
void Shuffle(Array& array, Engine::Random& random = Engine::Random::Shared()) {
  random.Shuffle(array);
}

template <class Array>
[[nodiscard]] Array Shuffled(Array array, Engine::Random& random = Engine::Random::Shared()) {
  random.Shuffle(array);
  return array;
}

}  // namespace Tarnic::Extensions::ArrayExtension
