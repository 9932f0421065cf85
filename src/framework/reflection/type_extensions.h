#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/owner.h"

namespace Tarnic::Extensions::TypeExtensions {

template <class T>
inline constexpr bool kIsEngineSerialized = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_aggregate_v<T> ||
                                            (std::is_class_v<T> && std::is_trivially_destructible_v<T>) ||
                                            std::same_as<T, std::string> || std::same_as<T, Engine::Owner>;

template <class T>
inline constexpr bool kIsEngineSerialized<std::vector<T>> = kIsEngineSerialized<T>;

template <class T, size_t Count>
inline constexpr bool kIsEngineSerialized<std::array<T, Count>> =
    std::same_as<T, bool> || std::same_as<T, uint8_t> || std::same_as<T, float> || std::same_as<T, int> ||
    std::same_as<T, std::string>;

/// Whether T is plain data: a number, a text, a structure, a list of such, or an array of the simplest kinds.
template <class T>
[[nodiscard]] constexpr bool IsEngineSerialized() {
  return kIsEngineSerialized<T>;
}

}  // namespace Tarnic::Extensions::TypeExtensions
