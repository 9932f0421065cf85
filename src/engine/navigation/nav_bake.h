#pragma once

#include <memory>

#include "engine/navigation/nav_geometry.h"

class dtNavMesh;

namespace Engine {

/// Turns level ground into convex polygons near y = 0. Throws when that leaves nowhere to walk.
[[nodiscard]] std::shared_ptr<dtNavMesh> BakePolygons(const NavGeometry& geometry);

}  // namespace Engine
