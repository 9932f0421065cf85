#pragma once

#include <string>
#include <string_view>

namespace Tarnic::Analytics::StringHarmonization {

/// The texts that `ToLowerSnakeCase` leaves as they are, besides the empty one.
inline constexpr std::string_view HarmonizedStringRegex = "^[a-z_0-9]+$";

/// Lower case, with each space turned into "_". `hasChanged` is set for any text but those above.
[[nodiscard]] std::string ToLowerSnakeCase(std::string_view text, bool* hasChanged = nullptr);

}  // namespace Tarnic::Analytics::StringHarmonization
