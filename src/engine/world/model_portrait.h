#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/world/tints.h"

namespace Engine {

/// How a model sits for its picture. The defaults show one that faces +z from the front, turned a little.
struct PortraitStyle {
  /// The camera's pitch, yaw and roll.
  Vec3 cameraDegrees{15, -140, 0};
  Tints tints;
  /// When set, the whole model has this one colour.
  std::optional<Color> silhouette;
};

/// What a mesh at rest covers, in world units along the right and up axes of a camera.
[[nodiscard]] Rect OutlineOf(const Mesh& mesh, Quat cameraRotation);

/// A square picture of a mesh at rest, as large as fits, on a clear ground. It is rendered when it is first drawn.
[[nodiscard]] SpritePtr MakePortrait(std::shared_ptr<const Mesh> mesh, const PortraitStyle& style = {});

}  // namespace Engine
