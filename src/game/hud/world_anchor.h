#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Keeps its UI object over a point of the park, wherever the camera goes.
class WorldAnchor final : public Component {
 public:
  explicit WorldAnchor(Vec3 point) : _point(point) {}

 private:
  void LateUpdate() override;

  Vec3 _point;
};

}  // namespace Vantoly
