/*
 * Computes the corner points of simple ground shapes, with Strip expressed as a turned Box.
 */
#include "engine/navigation/nav_geometry.h"

#include <cmath>
#include <numbers>

namespace Engine::GroundShapes {

GroundShape Box(Vec2 center, Vec2 size, float degrees) {
  const float angle = glm::radians(degrees);
  const Vec2 right = Vec2(std::cos(angle), -std::sin(angle)) * (size.x / 2);
  const Vec2 ahead = Vec2(std::sin(angle), std::cos(angle)) * (size.y / 2);
  return {center - right - ahead, center + right - ahead, center + right + ahead, center - right + ahead};
}

GroundShape Box(const Rect& rect) { return Box(rect.Center(), rect.Size()); }

GroundShape Disc(Vec2 center, float radius) {
  // The corners lie on the circle, so the middles of the sides fall about 2% short of the radius.
  constexpr int kSides = 16;
  GroundShape outline;
  for (int i = 0; i < kSides; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
    outline.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

GroundShape Strip(Vec2 from, Vec2 to, float width) {
  const Vec2 along = to - from;
  // With x first, atan2 measures from +z towards +x, as Box does. From (0, 0) to (4, 0) with width
  // 2, this is a box of length 6 turned by 90 degrees, covering x from -1 to 5.
  return Box((from + to) / 2.0f, {width, glm::length(along) + width}, glm::degrees(std::atan2(along.x, along.y)));
}

}  // namespace Engine::GroundShapes
