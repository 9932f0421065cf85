#pragma once

#include <concepts>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/data/value.h"

namespace Tarnic::Extensions::ObjectExtension {

/// The text that analytics and back ends get for a value, the same in every language. Nothing for the null value.
[[nodiscard]] inline std::optional<std::string> ToStringInvariantCulture(const Engine::Value& value) {
  if (value.IsNull()) return std::nullopt;
  return value.ToString();
}

/// The text of anything printable: a `Value` or what converts to one, a type with `ToString`, or one that fmt formats.
template <class T>
[[nodiscard]] std::string TextOf(const T& item) {
  if constexpr (requires { item.ToString(); })
    return item.ToString();
  else if constexpr (std::convertible_to<const T&, Engine::Value>)
    return Engine::Value(item).ToString();
  else
    return fmt::to_string(item);
}

}  // namespace Tarnic::Extensions::ObjectExtension
