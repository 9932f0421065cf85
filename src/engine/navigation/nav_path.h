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

/// Where a path takes its corners: `share` of the way from left (0) to right (1) across the free ground, of which it
/// uses no more than `width`.
struct CornerBerth {
  float width = 0;
  float share = 0;
};

}  // namespace Engine
