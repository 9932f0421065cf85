#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
[[nodiscard]] std::optional<Color> ParseColor(std::string_view text);
/// "#RRGGBB", followed by the alpha when the colour is not opaque.
[[nodiscard]] std::string ColorText(const Color& color);

}  // namespace Engine
