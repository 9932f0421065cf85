#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Keeps its UI object over a point of the park, wherever the camera goes.
class WorldAnchor final : public Component {
 public:
  /// Given the camera size at which the object has its own size, it also grows and shrinks with the park.
  explicit WorldAnchor(Vec3 point, std::optional<float> cameraSize = {}) : _point(point), _cameraSize(cameraSize) {}

 private:
  void LateUpdate() override;

  Vec3 _point;
  std::optional<float> _cameraSize;
};

}  // namespace Vantoly
