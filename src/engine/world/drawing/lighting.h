#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace Engine {

/// The direction of the sun, of unit length.
inline constexpr Vec3 kToSun{-0.36f, 0.8f, -0.48f};

/// The one light of the world, for vertex shaders: a warm sun under a cool sky. A level surface in the sun shows its
/// own colour. The program sets `toSun`.
inline constexpr std::string_view kLightingShader = R"(
uniform vec3 toSun;
vec3 SkyLight(vec3 normal) {
  return mix(vec3(0.72, 0.65, 0.62), vec3(0.74, 0.78, 0.85), normal.y * 0.5 + 0.5) + 0.07 * max(normal.x, 0.0);
}
vec3 SunLight(vec3 normal) { return vec3(0.34, 0.28, 0.18) * max(dot(normal, toSun), 0.0); }
)";

}  // namespace Engine
