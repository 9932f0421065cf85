#pragma once

#include "engine/core/math.h"
#include "engine/world/listed.h"
#include "engine/world/world_view.h"

namespace Engine {

/// An orthographic camera that looks along its object's forward axis and fills the screen. It clips nothing, so it may
/// stand anywhere along its line of sight. Without one, no world is drawn and no collider is hit.
class Camera final : public Listed<Camera> {
 public:
  /// The camera that the screen shows, or null.
  [[nodiscard]] static Camera* Main();

  /// Half the screen's height, in world units.
  [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size);

  [[nodiscard]] Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  [[nodiscard]] Vec2 WorldToScreen(Vec3 point) const;
  /// The point under a pixel, `depth` units ahead of the camera.
  [[nodiscard]] Vec3 ScreenToWorld(Vec2 pixel, float depth = 0) const;
  /// The point under a pixel on the level plane at that height, which the camera must not look along.
  [[nodiscard]] Vec3 ScreenToGround(Vec2 pixel, float height = 0) const;

  [[nodiscard]] WorldView View() const;

 private:
  [[nodiscard]] float PixelsPerUnit() const;

  float _orthographicSize = 5;
  Color _background = Color::Hex(0x9ADCF2);
};

}  // namespace Engine
