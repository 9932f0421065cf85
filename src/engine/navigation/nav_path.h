#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

enum class PathStatus {
  Complete,
  Partial,  ///< the destination is cut off, and the path ends as near to it as it can
  Invalid,  ///< there is no mesh near the start or the destination
};

/// Straight legs over the navigation mesh.
struct NavPath {
  PathStatus status = PathStatus::Complete;
  std::vector<Vec3> corners;
};

/// How much room a path leaves at the corners that it turns: `share` (0 to 1) of the free ground, up to `width`.
struct CornerBerth {
  float width = 0;
  float share = 0;
};

}  // namespace Engine
