#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace Tarnic::Extensions::ColorExtensions {

/// A hash of the text's UTF-16 units that is the same on every device and in every run.
[[nodiscard]] int32_t GetHashCode(std::string_view text);

/// An opaque colour whose hue follows from the text. It is never the dark blue that is hard to read.
[[nodiscard]] Engine::Color GetUniqueColor(std::string_view text, float saturation = 0.6f, float brightness = 1);

[[nodiscard]] inline Engine::Color WithAlpha(Engine::Color color, float alpha) { return color.WithAlpha(alpha); }

}  // namespace Tarnic::Extensions::ColorExtensions
