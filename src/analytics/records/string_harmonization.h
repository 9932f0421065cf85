#pragma once

#include <string>
#include <string_view>

namespace Tarnic::Analytics::StringHarmonization {

/// Lower case, with each space turned into "_". `hasChanged` is set for any text that is neither empty nor made only
/// of a to z, digits and "_".
[[nodiscard]] std::string ToLowerSnakeCase(std::string_view text, bool* hasChanged = nullptr);

}  // namespace Tarnic::Analytics::StringHarmonization
