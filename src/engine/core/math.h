#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The world is left-handed: x right, y up, z forward. The screen starts at its bottom left.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

[[nodiscard]] constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
[[nodiscard]] constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Rolls about z, then pitches about x (positive looks down), then turns about y (positive turns right).
[[nodiscard]] Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle from 0 up to 360.
[[nodiscard]] Vec3 ToEuler(Quat rotation);

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  [[nodiscard]] Vec2 Size() const { return max - min; }
  [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
  [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  [[nodiscard]] Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  [[nodiscard]] static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
  [[nodiscard]] static constexpr Color Black() { return {0, 0, 0, 1}; }
  [[nodiscard]] static constexpr Color Clear() { return {0, 0, 0, 0}; }

  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

[[nodiscard]] constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Engine
