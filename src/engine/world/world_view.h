#pragma once

#include "engine/core/math.h"

namespace Engine {

/// An orthographic look at the world, onto a picture of whole pixels. It sees all that lies along its direction,
/// however near or far, so where it stands along that direction does not matter.
struct WorldView {
  /// Depths run from minus this to this.
  static constexpr float kDepthRange = 1000;

  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  float pixelsPerUnit = 1;
  /// The picture's bottom left corner, in pixels from where the world's origin appears.
  glm::ivec2 origin{0, 0};
  glm::ivec2 size{1, 1};

  /// A view centred on a point, to the nearest pixel.
  [[nodiscard]] static WorldView Centered(Quat rotation, Vec3 center, float pixelsPerUnit, glm::ivec2 size);

  /// Pixels from the picture's bottom left.
  [[nodiscard]] Vec2 ToScreen(Vec3 point) const {
    return Vec2(glm::dot(point, right), glm::dot(point, up)) * pixelsPerUnit - Vec2(origin);
  }
  [[nodiscard]] float Depth(Vec3 point) const { return glm::dot(point, forward); }
  /// The point of depth 0 that appears at a pixel.
  [[nodiscard]] Vec3 ToWorld(Vec2 pixel) const;
  [[nodiscard]] Mat4 WorldToClip() const;

  /// Whether any of a box along the world's axes may appear in the picture.
  [[nodiscard]] bool Sees(Vec3 center, Vec3 halfSize) const;
};

}  // namespace Engine
