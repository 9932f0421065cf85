#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace Testing {

/// The least contrast at which text counts as readable.
inline constexpr float kReadableContrast = 4.5f;

/// The ratio of two colours' luminances, from 1 to 21.
inline float Contrast(Engine::Color a, Engine::Color b) {
  const auto linear = [](float value) { return std::pow((value + 0.055f) / 1.055f, 2.4f); };
  const auto luminance = [&](Engine::Color color) {
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b) + 0.05f;
  };
  return std::max(luminance(a), luminance(b)) / std::min(luminance(a), luminance(b));
}

}  // namespace Testing
